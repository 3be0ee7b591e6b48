#pragma once

#include "assets/bundle_records.h"
#include "avatar/updaters/mesh_updater.h"
#include "avatar/updaters/texture_updater.h"

namespace Zandory::Characters {

/// The head and the eye shape take their colour from this. It has no item.
class SkinColorUpdater : public FeatureUpdater {
 public:
  std::string Color = "_SkinColor";

  void UpdateFeature(std::shared_ptr<Asset>, Completion handleUpdateComplete) override { handleUpdateComplete(true); }
  bool UpdateColor(Zandory::Color color) override;
  /// White without a renderer.
  virtual Zandory::Color GetSkinColor();
};

/// A garment's item is a `ClothesAsset`, which also draws in the body beneath. It takes no colour and never completes.
class GarmentUpdater : public MeshUpdater {
 public:
  Ref<SkinnedRenderer> bodySkinRender;

  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) final;
  bool UpdateColor(Color) final { return true; }

 protected:
  /// Which of the item's values goes to which of the body's blend shapes.
  struct Fit {
    int shape;
    int ClothesAsset::*value;
  };

  /// `for_g` is for items whose name begins with "G".
  GarmentUpdater(const char* name, Fit for_g, std::optional<Fit> otherwise)
      : name_(name), for_g_(for_g), otherwise_(otherwise) {}

 private:
  const char* name_;
  Fit for_g_;
  std::optional<Fit> otherwise_;
};

struct TopUpdater : GarmentUpdater {
  TopUpdater() : GarmentUpdater("TopUpdater", {2, &ClothesAsset::bsValue2}, Fit{0, &ClothesAsset::bsValue1}) {}
};

struct BottomUpdater : GarmentUpdater {
  BottomUpdater() : GarmentUpdater("BottomUpdater", {1, &ClothesAsset::bsValue3}, Fit{1, &ClothesAsset::bsValue2}) {}
};

struct ShoeUpdater : GarmentUpdater {
  ShoeUpdater() : GarmentUpdater("ShoeUpdater", {0, &ClothesAsset::bsValue1}, std::nullopt) {}
};

/// Only says where a suit's two files go.
struct SuitUpdater : FeatureUpdater {
  Ref<TopUpdater> topUpdater;
  Ref<BottomUpdater> bottomUpdater;

  void UpdateFeature(std::shared_ptr<Asset>, Completion) override {}
  bool UpdateColor(Color) override { return true; }
};

struct SocksUpdater : TextureUpdater {};
struct BodyTattooUpdater : TextureUpdater {};
struct SpotUpdater : TextureUpdater {};

}  // namespace Zandory::Characters
