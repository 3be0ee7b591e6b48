#pragma once

#include "avatar/updaters/eye_shape_updater.h"
#include "avatar/updaters/texture_updater.h"

// What goes on the eyes. All but the eyeballs lie on the eye model, and are put on again after each swap of it.
namespace Zandory::Characters {

class EyelashUpdater : public TextureUpdater {
 public:
  static constexpr char TEXTURE_NAME[] = "_MainTex";
  static constexpr char TEXTURE_COLOR_NAME[] = "_Color";

  Ref<EyeShapeUpdater> eyeShapeUpdater;

  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
  bool UpdateColor(Color color) override;
  /// A profile's lashes go on a mesh of their own below this object: the one with the shader "Unlit/Transparent".
  void UpdateTexture(const std::string& filePath, const std::string& assetName, Color color) override;
  void OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) override;

 private:
  void start() override;

  void OnUpdateEyeLash(const Ref<Renderer>& renderer);
  Ref<Renderer> lashes() const;
  /// The material of a profile's lashes, made this avatar's own; null, logged, when there is none.
  std::shared_ptr<Material> profile_lashes() const;

  std::shared_ptr<Texture> _lastEyeLashTex;
};

class EyeballUpdater : public TextureUpdater {
 public:
  Ref<Renderer> otherEye;
  Ref<Renderer> leftEye;

  /// An asset that is no texture clears the eyes' texture.
  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
  bool UpdateColor(Color color) override;
  void UpdateMesh(const std::string& filePath, const std::string& assetName, Color color);
  void OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) override;

 private:
  void start() override;
};

/// Make-up whose item has one texture for each eye shape.
class EyeMakeUpUpdater : public TextureUpdater {
 public:
  Ref<EyeShapeUpdater> eyeShapeUpdater;

  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
  bool UpdateColor(Color color) override;
  void OnEyeShapeUpdate(const Ref<Renderer>& skinRender, int index);

 protected:
  struct Kind {
    /// For the log: the class, and what it calls its asset.
    const char* name;
    const char* field;
    std::shared_ptr<EyeTextures> (*accept)(const std::shared_ptr<Asset>&);
    const char* out_of_range = "eyeshapeIndex";
    /// How the log speaks of an item without textures, and whether putting one on is refused in those words.
    const char* no_textures = "textures is null";
    bool needs_textures = false;
    bool completes = true;
  };

  template <class Item>
  static std::shared_ptr<EyeTextures> accept(const std::shared_ptr<Asset>& asset) {
    return asset_cast<Item>(asset);
  }

  explicit EyeMakeUpUpdater(Kind kind) : kind_(kind) {}

 private:
  void start() override;

  /// False when the item has no entry for that eye shape.
  bool paint(Renderer& lids, int index) const;

  Kind kind_;
  std::shared_ptr<EyeTextures> item_;
};

struct EyeShadowUpdater : EyeMakeUpUpdater {
  EyeShadowUpdater() : EyeMakeUpUpdater({"EyeShadowUpdater", "_eyeShadowAsset", accept<EyeShadowAsset>}) {}
};

struct EyelinerUpdater : EyeMakeUpUpdater {
  EyelinerUpdater() : EyeMakeUpUpdater({"EyelinerUpdater", "_eyelinerAsset", accept<EyelinerAsset>}) {}
};

struct EyeTattooUpdater : EyeMakeUpUpdater {
  EyeTattooUpdater() : EyeMakeUpUpdater({"EyeTattooUpdater", "_eyeTattooAsset", accept<EyeTattooAsset>}) {}
};

struct EyelidUpdater : EyeMakeUpUpdater {
  EyelidUpdater()
      : EyeMakeUpUpdater({.name = "EyelidUpdater",
                          .field = "_eyelidAsset",
                          .accept = accept<EyelidAsset>,
                          .no_textures = "textures  is null",
                          .needs_textures = true}) {}
};

struct EyeFreckleUpdater : EyeMakeUpUpdater {
  EyeFreckleUpdater()
      : EyeMakeUpUpdater({.name = "EyeFreckleUpdater",
                          .field = "_eyeFreckleAsset",
                          .accept = accept<EyeFreckleAsset>,
                          .out_of_range = "_eyeFreckleAsset",
                          .completes = false}) {}
};

struct EyeBlusherUpdater : TextureUpdater {};

}  // namespace Zandory::Characters
