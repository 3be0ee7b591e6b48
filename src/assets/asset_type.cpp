/*
 * Translates between asset types and their names by searching one table, from which the list of
 * all types is derived as well. A type added to the enumeration needs a row here to get a name and
 * to appear in that list.
 */
#include "assets/asset_type.h"

#include <algorithm>

namespace Zandory {
namespace {

struct NamedType {
  AssetType type;
  std::string_view name;
};

using enum AssetType;

// Rows stand in ascending order of value, because `asset_types` takes over their order and
// promises it to its users. A new row belongs where its value falls, not at the end: one with the
// value 305 would go between socks and headwear.
constexpr NamedType named_types[] = {{top, "top"},
                                     {bottom, "bottom"},
                                     {shoe, "shoe"},
                                     {head, "head"},
                                     {haircut, "haircut"},
                                     {eyebrow, "eyebrow"},
                                     {eyeball, "eyeball"},
                                     {glass, "glass"},
                                     {mouth, "mouth"},
                                     {beard, "beard"},
                                     {eyeshape, "eyeshape"},
                                     {eyemakeup, "eyemakeup"},
                                     {eyelash, "eyelash"},
                                     {scenario, "scenario"},
                                     {multiscenario, "multiscenario"},
                                     {gif, "gif"},
                                     {suit, "suit"},
                                     {skincolor, "skincolor"},
                                     {eyelid, "eyelid"},
                                     {earrings, "earrings"},
                                     {eyefreckle, "eyefreckle"},
                                     {eyetattoo, "eyetattoo"},
                                     {eyeshadow, "eyeshadow"},
                                     {eyeliner, "eyeliner"},
                                     {eyeblusher, "eyeblusher"},
                                     {socks, "socks"},
                                     {headwear, "headwear"},
                                     {bodytattoo, "bodytattoo"},
                                     {headtattoo, "headtattoo"},
                                     {headfreckle, "headfreckle"},
                                     {headblusher, "headblusher"}};

}  // namespace

// Copies the type column at compile time, so the list is ready before any code runs at startup.
// Its length follows the table, while the header declares it as 31; the two must change together
// or the declarations conflict.
constexpr std::array<AssetType, std::size(named_types)> asset_types = [] {
  std::array<AssetType, std::size(named_types)> types{};
  std::ranges::transform(named_types, types.begin(), &NamedType::type);
  return types;
}();

std::string name_of(AssetType type) {
  // The search over an array gives a pointer, and the array's end stands for "not found".
  const NamedType* found = std::ranges::find(named_types, type, &NamedType::type);
  // A value without a row yields its number in digits, so 107 becomes "107" and the result is
  // never empty.
  return found == std::end(named_types) ? std::to_string(static_cast<int>(type)) : std::string(found->name);
}

// The match is exact, including case: "top" is found, "Top" is not. The digits that `name_of`
// gives for an unnamed value don't lead back to a type either.
std::optional<AssetType> asset_type_named(std::string_view name) {
  const NamedType* found = std::ranges::find(named_types, name, &NamedType::name);
  return found == std::end(named_types) ? std::nullopt : std::optional(found->type);
}

}  // namespace Zandory
