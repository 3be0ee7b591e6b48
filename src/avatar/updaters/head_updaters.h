#pragma once

#include "avatar/updaters/eye_updaters.h"
#include "avatar/updaters/mesh_updater.h"
#include "avatar/updaters/texture_updater.h"

namespace Zandory::Characters {

/// The two colours of the hair's gradient. It has no item.
class HairColorUpdater : public FeatureUpdater {
 public:
  static constexpr char START_COLOR[] = "_MainColor";
  static constexpr char END_COLOR[] = "_EndColor";

  void UpdateFeature(std::shared_ptr<Asset>, Completion handleUpdateComplete) override { handleUpdateComplete(true); }
  bool UpdateColor(Color color) override;
  bool UpdateEndColor(Color color);

 private:
  /// Colours the first hair material; false for a part without materials.
  bool color_hair(const char* property, Color color);
};

struct HairUpdater : MeshUpdater {
  Ref<HairColorUpdater> hairColorUpdater;

  /// Both ends of the gradient.
  bool UpdateColor(Color color) override;
};

struct HeadUpdater : MeshUpdater {
  std::string Color = "_SkinColor";

  /// Only the first material is skin.
  bool UpdateColor(Zandory::Color color) override;
  /// Keeps the materials, which hold the mouth, the beard and the make-up.
  void UpdateMesh(const std::string& filePath, const std::string& assetName, Zandory::Color color) override;
  void OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) override;
};

struct EyeBrowUpdater : MeshUpdater {
  static constexpr char END_COLOR[] = "_EndColor";

  bool UpdateColor(Color color) override {
    return color_materials("EyeBrowUpdater", {colorProperty, END_COLOR}, color);
  }
};

struct EarringsUpdater : MeshUpdater {
  bool UpdateColor(Color) override { return true; }
};

struct GlassUpdater : MeshUpdater {};
struct HeadWearUpdater : MeshUpdater {};
struct BeardUpdater : TextureUpdater {};
struct MouthUpdater : TextureUpdater {};

// The eye model has skin of its own, so what is painted on the face comes in two halves.

struct HeadFreckleUpdater : TextureUpdater {
  Ref<EyeFreckleUpdater> eyeFreckleUpdater;

  void UpdateEyeFreckleFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) const;
  bool UpdateColor(Color color) override;
};

struct HeadTattooUpdater : TextureUpdater {
  Ref<EyeTattooUpdater> eyeTattooUpdater;

  void UpdateEyeTattooFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) const;
  bool UpdateColor(Color color) override;
};

struct HeadBlusherUpdater : TextureUpdater {
  Ref<EyeBlusherUpdater> eyeBlusherUpdater;

  void UpdateEyeBlusher(std::shared_ptr<Asset> asset, Color color) const;
};

}  // namespace Zandory::Characters
