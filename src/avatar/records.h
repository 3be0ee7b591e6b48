#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/asset_type.h"
#include "platform/core/asset.h"

// An avatar description, as the host writes it.
namespace Zandory::Characters {

enum class FeatureType {
  skinColor = 101,
  hair,
  head,
  eyebrow,
  eyeshape,
  eyelid,
  eyeball,
  beard,
  mouth,
  glass,
  earrings,
  freckle,
  headTattoo,
  hairColor,
  eyeShadow = 201,
  eyelash,
  eyeliner,
  blusher,
  suit = 301,
  top,
  bottom,
  socks,
  shoe,
  headWear,
  bodyTattoo,
};

inline constexpr int feature_count = 25;

/// Every type, in ascending order: the order in which parts are put on.
extern const std::array<FeatureType, feature_count> feature_types;

/// The number, for a code that has no name.
std::string name_of(FeatureType type);
using Zandory::name_of;

/// Which set of templates an avatar is built from.
enum class CharacterType {
  None,
  NoSplit,  ///< the editor's
  Split,    ///< the photo booth's
  Greet,
  Tovika,  ///< a head that follows a face
};

/// One part; also the whole of a one-part change.
struct FeatureData {
  /// A `FeatureType` code, or one that is to be ignored.
  int type = 0;
  /// Of the item's bundle file and of the asset in it.
  std::string name;
  /// The folder that holds the item's file or files.
  std::string path;
  /// An HSB text; for hair, one or two.
  std::string color;

  static void fields(auto& self, auto&& field) {
    field("type", self.type);
    field("name", self.name);
    field("path", self.path);
    field("color", self.color);
  }
};

struct CharacterData {
  /// 1 is male, anything else female.
  int gender = 0;
  int custom = 0;
  std::optional<std::vector<std::optional<FeatureData>>> feature;

  /// The first part of each code.
  std::map<int, FeatureData> ToMap() const;

  static void fields(auto& self, auto&& field) {
    field("gender", self.gender);
    field("custom", self.custom);
    field("feature", self.feature);
  }
};

struct FeatureEntity {
  std::shared_ptr<Asset> asset;
  std::shared_ptr<Asset> asset2;
};

}  // namespace Zandory::Characters
