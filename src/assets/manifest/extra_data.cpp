/*
 * Reads the JSON texts that the manifest carries as `extraInfo` and answers which colours an asset
 * type may have. Missing or unreadable texts become default records, so lookups and merging need
 * no error path of their own. Merging works palette by palette, with the asset type as key.
 */
#include "assets/manifest/extra_data.h"

#include <algorithm>

#include "assets/manifest/asset_loader.h"
#include "framework/json_records.h"

namespace Zandory {
namespace {

using FeatureColor = AssetManifestExtraData::FeatureColor;
using Palettes = std::vector<FeatureColor>;

template <class Extra>
Extra read_extra(std::string_view text) {
  // An empty text is an ordinary case and gives the defaults without a fault in the log.
  if (trimmed(text).empty()) return {};
  try {
    return parse_record<Extra>(text);
  } catch (const JsonError& error) {
    log_fault("An extraInfo of the asset manifest cannot be read: {}", error.what());
    return {};
  }
}

// The pointer leads into the given list and holds only until that list grows or goes away.
auto* palette_of(auto& palettes, AssetType type) {
  const auto found = std::ranges::find(palettes, type, &FeatureColor::type);
  return found == palettes.end() ? nullptr : &*found;
}

// Old top and GIF palettes merged with a new top palette give the new top colours and the old GIF
// ones. A new palette replaces the colours even when it is empty, and of two with the same type
// the later wins.
Palettes merged(Palettes older, const Palettes& newer) {
  for (const FeatureColor& palette : newer) {
    if (FeatureColor* known = palette_of(older, palette.type)) {
      known->colors = palette.colors;
    } else {
      older.push_back(palette);
    }
  }
  return older;
}

}  // namespace

std::optional<AssetExtraData> AssetExtraData::Create(const std::string& assetID) {
  const auto* metadata = CommonUtils::AssetManagement::AssetLoader::instance().GetLocalAssetMetaData(assetID);
  if (metadata) return read_extra<AssetExtraData>(metadata->extraInfo);
  log_error("Get AssetMetaData failed, ID : {}", assetID);
  return std::nullopt;
}

std::optional<std::vector<ColorBytes>> AssetManifestExtraData::GetColors(Sex sex, AssetType type) const {
  const FeatureColor* palette = palette_of(sex == Sex::male ? maleFeatureColors : femaleFeatureColors, type);
  // An empty common palette is returned as an empty list, which differs from having no palette at
  // all.
  if (!palette || palette->colors.empty()) palette = palette_of(commonFeatureColors, type);
  return palette ? std::optional(palette->colors) : std::nullopt;
}

std::string AssetManifestExtraData::UpdateManifestExtra(const std::string& oldExtraInfo,
                                                        const std::string& newExtraInfo) {
  const auto older = read_extra<AssetManifestExtraData>(oldExtraInfo);
  auto newer = read_extra<AssetManifestExtraData>(newExtraInfo);
  // The new record is the base, so `assetOrder` comes from the new text alone; only the palettes
  // take anything from the old one.
  newer.commonFeatureColors = merged(older.commonFeatureColors, newer.commonFeatureColors);
  newer.maleFeatureColors = merged(older.maleFeatureColors, newer.maleFeatureColors);
  newer.femaleFeatureColors = merged(older.femaleFeatureColors, newer.femaleFeatureColors);
  return write_json(write_record(newer));
}

}  // namespace Zandory
