#pragma once

#include <optional>

#include "assets/bundle_records.h"
#include "avatar/updaters/feature_updater.h"
#include "platform/animation/animation.h"

namespace Zandory::Characters {

/// The eyes' lids and lashes are an animated model of their own, the first child of this object, which each eye shape
/// replaces whole. `mMeshRenderer` is the lids of the present model.
class EyeShapeUpdater : public FeatureUpdater {
 public:
  static constexpr char TEXTURE_NAME[] = "_MainTex";

  std::string Color = "_SkinColor";
  /// After a swap by `UpdateFeature`: the new lids and the eye shape's index, and before that the new lashes.
  Signal<Ref<Renderer>, int> handleUpdateEyeShape;
  Callback<Ref<Renderer>> handleUpdateEyeLash;

  /// The eye shape last applied; null until one is.
  const std::shared_ptr<EyeShapeAsset>& eyeShapeAsset() const { return asset_; }
  Ref<Animation> eyeShapeAnimation();
  const Ref<SkinnedRenderer>& EyeLashSkinRender() const { return lashes_; }
  std::shared_ptr<Texture> GetEyeLashTex() const;

  /// The new model comes in the next frame, uncoloured, and its animation goes on from where the old one was.
  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
  bool UpdateColor(Zandory::Color color) override;
  /// Loads an eye shape from a bundle file, and swaps and colours at once. The old eyes stay if it cannot be loaded.
  void UpdateMesh(const std::string& filePath, const std::string& assetName, Zandory::Color skinColor);
  void OnLoadComplete(const std::shared_ptr<LoadTask>&, bool) override {}

  /// The first active mesh of a model with that shader, which is given its own copy of the material.
  static Ref<SkinnedRenderer> GetSkinRenderWithShaderName(Object& model, std::string_view shader);

 private:
  void awake() override;
  void on_destroy() override;

  Routine DelayToUpdate(Ref<Object> model, Completion handleUpdateComplete);
  /// Lets the present model go, and gives an inactive instance of the next.
  Object& replace_model(const Template& next);
  void put_in_place(Object& model);
  void find_meshes(Object& model);
  void SyncAnimation(const Ref<Animation>& next);
  std::shared_ptr<Texture> GetEyelashAndEyeMakeUpMaterials();
  void updateChangeEyelash();

  Ref<Object> lastPartObject;
  Ref<Object> oldEyeShapeObj;
  std::shared_ptr<EyeShapeAsset> asset_;
  Ref<Animation> _eyeShapeAnim;
  Ref<SkinnedRenderer> lashes_;
  /// How far the animation of the model that is being replaced had come.
  std::optional<float> time_reached_;
};

}  // namespace Zandory::Characters
