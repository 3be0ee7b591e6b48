/*
 * Holds the list of part types with their names, and turns a description's list of parts into a
 * map by code.
 */
#include "avatar/records.h"

#include <algorithm>

namespace Zandory::Characters {

using enum FeatureType;

const std::array<FeatureType, feature_count> feature_types = {
    skinColor, hair,     head,    eyebrow,    eyeshape,  eyelid,    eyeball,   beard,    mouth,
    glass,     earrings, freckle, headTattoo, hairColor, eyeShadow, eyelash,   eyeliner, blusher,
    suit,      top,      bottom,  socks,      shoe,      headWear,  bodyTattoo};

std::string name_of(FeatureType type) {
  // Must stay in the order of the list above, since the position found there picks the name here:
  // shoe, 305, is at index 22 in both.
  static constexpr const char* names[feature_count] = {
      "skinColor", "hair",     "head",    "eyebrow",    "eyeshape",  "eyelid",    "eyeball",   "beard",    "mouth",
      "glass",     "earrings", "freckle", "headTattoo", "hairColor", "eyeShadow", "eyelash",   "eyeliner", "blusher",
      "suit",      "top",      "bottom",  "socks",      "shoe",      "headWear",  "bodyTattoo"};
  const auto index = std::ranges::find(feature_types, type) - feature_types.begin();
  // An unlisted code is not found, which gives the index 25; 115 then becomes "115".
  return index < feature_count ? names[index] : std::to_string(static_cast<int>(type));
}

std::map<int, FeatureData> CharacterData::ToMap() const {
  std::map<int, FeatureData> by_type;
  if (!feature) return by_type;
  for (const std::optional<FeatureData>& part : *feature) {
    // Empty entries are skipped, and emplace leaves an earlier part of the same code in place.
    if (part) by_type.emplace(part->type, *part);
  }
  return by_type;
}

}  // namespace Zandory::Characters
