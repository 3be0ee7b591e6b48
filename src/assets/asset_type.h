#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Zandory {

enum class Sex { female, male };

/// The parts of the catalogue. Stored files hold the values; the server and the settings keys use the names.
enum class AssetType {
  top,
  bottom,
  shoe,
  head,
  haircut,
  eyebrow,
  eyeball,
  glass,
  mouth,
  beard,
  eyeshape,
  eyemakeup,
  eyelash,
  scenario,
  multiscenario,
  gif,
  suit,
  skincolor,
  eyelid = 106,
  earrings = 111,
  eyefreckle,
  eyetattoo,
  eyeshadow = 201,
  eyeliner = 203,
  eyeblusher,
  socks = 304,
  headwear = 306,
  bodytattoo,
  headtattoo,
  headfreckle,
  headblusher,
};

/// Every type, in ascending order of value.
extern const std::array<AssetType, 31> asset_types;

inline std::string name_of(Sex sex) { return sex == Sex::male ? "male" : "female"; }
/// The number, for a value that has no name.
std::string name_of(AssetType type);
std::optional<AssetType> asset_type_named(std::string_view name);

}  // namespace Zandory
