/*
 * A texture reaches the renderer's own material as a ready asset, as a bundle item loaded on the
 * spot, or from a finished load task. The last two routes then also colour it, with the given
 * colour or the stored one.
 */
#include "avatar/updaters/texture_updater.h"

#include "assets/manifest/load_task.h"

namespace Zandory::Characters {

void TextureUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  if (!featureObj) return report("TextureUpdater::UpdateFeature featureObj is empty");
  // A failed cast leaves null here, so this field holds the result of the latest call and not what
  // the renderer shows.
  _lastTexture = asset_cast<Texture>(featureObj);
  if (_lastTexture) put_texture(mMeshRenderer(), _lastTexture);
  handleUpdateComplete(true);
}

bool TextureUpdater::UpdateColor(Color color) {
  const Ref<Renderer> renderer = mMeshRenderer();
  if (renderer && renderer->shared_material()) renderer->own_material()->set_color(textureColor, color);
  // The result is true even when there was no material to colour.
  return true;
}

void TextureUpdater::UpdateTexture(const std::string& filePath, const std::string& assetName, Color color) {
  std::shared_ptr<Texture> texture = load_for_profile<Texture>(filePath, assetName);
  if (!texture) return;
  put_texture(mMeshRenderer(), std::move(texture));
  UpdateColor(color);
  updating_ = false;
}

void TextureUpdater::OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) {
  FeatureUpdater::OnLoadComplete(sender, success);
  // A failed load leaves texture and colour as they were.
  if (!success) return;
  put_texture(mMeshRenderer(), asset_cast<Texture>(sender->instance()));
  if (const std::optional<Color> color = stored_color(part)) UpdateColor(*color);
  updating_ = false;
}

void TextureUpdater::put_texture(const Ref<Renderer>& renderer, std::shared_ptr<Texture> texture) const {
  if (renderer && renderer->shared_material()) renderer->own_material()->set_texture(textureName, std::move(texture));
}

}  // namespace Zandory::Characters
