#pragma once

#include <vector>

#include "avatar/character.h"
#include "avatar/updaters/feature_updater.h"
#include "framework/text_map.h"

namespace Zandory {

/// Beside `Character` on every avatar: it knows the updater of each feature, and gives the avatar its own body
/// material.
class AssembleCharacter final : public Component {
 public:
  using Character = Characters::Character;
  using FeatureType = Characters::FeatureType;
  using FeatureUpdater = Characters::FeatureUpdater;

  Ref<Character> character;
  std::shared_ptr<Material> BodyMaterial;
  Ref<Object> BodyObject;
  Ref<Object> LegObject;
  /// By `GetCharacterFeatureIndex`; an empty slot is a part that the avatar does not have.
  std::vector<Ref<FeatureUpdater>> featureUpdaters;
  Sex _sex = Sex::female;

  /// 0 for a code that is no feature.
  static int GetCharacterFeatureIndex(FeatureType type);
  /// Empty, too, for a code that is no feature.
  Ref<FeatureUpdater> GetFeatureUpdater(FeatureType type) const;

  // Each does nothing without an updater.
  static void UpdateFeature(const Ref<FeatureUpdater>& updater, const std::shared_ptr<Asset>& asset,
                            const Callback<bool>& completion);
  static void UpdateFeatureColor(const Ref<FeatureUpdater>& updater, Color color);
  static void UpdateSkin(const Ref<FeatureUpdater>& updater, const std::shared_ptr<Asset>& asset, Color color);

  /// The older way of dressing from a whole profile. It takes each updater from `Character::featureUpdaters` at the
  /// value of the item's `AssetType`, and calls back when every item has been handed over or has failed.
  void StartAssetmbleCharacter(const TextMap& characterDic, Callback<Ref<Character>> callback);

 private:
  void awake() override;

  void start_suit(const std::string& folder, Color color);
  void start_load(const std::string& file, const std::string& asset_name, AssetType type, Color color);
  Routine StartLoadAsset(std::string file, std::string asset_name, AssetType type, Color color);
  void UpdateCharacter();

  int _assetUpdateCount = 0;
  Callback<Ref<Character>> dressed_;
};

}  // namespace Zandory
