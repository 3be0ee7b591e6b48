#pragma once

#include "avatar/updaters/feature_updater.h"

namespace Zandory::Characters {

/// A part whose item is a texture, put on the renderer's own material at once.
class TextureUpdater : public FeatureUpdater {
 public:
  std::string textureName = "_MainTex";
  std::string textureColor = "_Color";

  /// Completes even for an asset that is no texture, which changes nothing.
  void UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) override;
  bool UpdateColor(Color color) override;
  /// Loads an item from a bundle file, puts it on and colours it.
  virtual void UpdateTexture(const std::string& filePath, const std::string& assetName, Color color);
  void OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) override;

 protected:
  /// Does nothing for a renderer that is missing or has no material.
  void put_texture(const Ref<Renderer>& renderer, std::shared_ptr<Texture> texture) const;

  std::shared_ptr<Texture> _lastTexture;
  /// For the updaters of the eye, which colour each new eye model again.
  Color _lastColor = transparent;
};

}  // namespace Zandory::Characters
