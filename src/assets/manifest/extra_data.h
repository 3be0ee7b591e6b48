#pragma once

#include <optional>
#include <string>
#include <vector>

#include "assets/asset_type.h"
#include "assets/color_bytes.h"

// What the "extraInfo" texts of the asset manifest hold.
namespace Zandory {

struct AssetExtraData {
  bool hasCustomColors = false;
  std::vector<ColorBytes> colors;

  static void fields(auto& self, auto&& field) {
    field("hasCustomColors", self.hasCustomColors);
    field("colors", self.colors);
  }

  /// Nothing, with an error in the log, for an asset that the local table does not know.
  static std::optional<AssetExtraData> Create(const std::string& assetID);
};

struct AssetManifestExtraData {
  struct FeatureColor {
    AssetType type = AssetType::top;
    std::vector<ColorBytes> colors;

    static void fields(auto& self, auto&& field) {
      field("type", self.type);
      field("colors", self.colors);
    }
  };

  /// Asset IDs, as they are to be shown.
  std::vector<std::string> assetOrder;
  std::vector<FeatureColor> commonFeatureColors;
  std::vector<FeatureColor> maleFeatureColors;
  std::vector<FeatureColor> femaleFeatureColors;

  static void fields(auto& self, auto&& field) {
    field("assetOrder", self.assetOrder);
    field("commonFeatureColors", self.commonFeatureColors);
    field("maleFeatureColors", self.maleFeatureColors);
    field("femaleFeatureColors", self.femaleFeatureColors);
  }

  /// The sex's own palette for the part unless that is missing or empty; else the common one, if there is one.
  std::optional<std::vector<ColorBytes>> GetColors(Sex sex, AssetType type) const;

  /// The new text, with every old palette that it does not replace. A text that cannot be read counts as empty.
  static std::string UpdateManifestExtra(const std::string& oldExtraInfo, const std::string& newExtraInfo);
};

}  // namespace Zandory
