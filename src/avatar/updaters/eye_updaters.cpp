/*
 * Puts textures and colours on lashes, eyeballs and eye make-up, and remembers the last lash
 * texture, make-up item and colour. The lashes and lids belong to the model an EyeShapeUpdater
 * swaps, so the lash and make-up updaters subscribe to it in start and put back what they remember
 * when it reports new renderers. Eyeball updates go straight to the two eye renderers and listen
 * to no swap. Refused items are logged and returned from without calling the completion.
 */
#include "avatar/updaters/eye_updaters.h"

#include "assets/manifest/load_task.h"
#include "avatar/updaters/mesh_updater.h"

namespace Zandory::Characters {

void EyelashUpdater::start() {
  if (!eyeShapeUpdater) return;
  // This callback is one slot that is assigned, so a second lash updater on the same eye shape
  // updater would take the place of the first.
  eyeShapeUpdater->handleUpdateEyeLash = {this, [this](const Ref<Renderer>& renderer) { OnUpdateEyeLash(renderer); }};
  // Starts from the texture already on the lashes, so that a swap made before any item is chosen
  // carries it over to the next model.
  _lastEyeLashTex = eyeShapeUpdater->GetEyeLashTex();
}

void EyelashUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  if (!featureObj) return log_error("TextureUpdater::UpdateFeature featureObj is empty");
  // Remembered before the lashes are looked for: a texture chosen while there are none goes on at
  // the next swap. An asset that is no texture leaves null here, and the lashes then keep what
  // they show.
  _lastEyeLashTex = asset_cast<Texture>(featureObj);
  if (_lastEyeLashTex && lashes()) lashes()->shared_material()->set_texture(textureName, _lastEyeLashTex);
  handleUpdateComplete(true);
}

bool EyelashUpdater::UpdateColor(Color color) {
  if (lashes()) lashes()->shared_material()->set_color(TEXTURE_COLOR_NAME, _lastColor = color);
  return true;
}

void EyelashUpdater::UpdateTexture(const std::string& filePath, const std::string& assetName, Color color) {
  log_warning("EyelashUpdater::UpdateTexture => {0} {1}", filePath, assetName);
  // Loaded before the material is touched, so a failed load leaves the mesh with the material it
  // had.
  const auto texture = QFrame::ResourceManager::instance().LoadAsset<Texture>(filePath, assetName);
  if (!texture) return log_error("EyelashUpdater::UpdateTexture load error {0}", filePath);
  const std::shared_ptr<Material> material = profile_lashes();
  if (!material) return;
  material->set_texture(TEXTURE_NAME, texture);
  UpdateColor(color);
}

void EyelashUpdater::OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) {
  TextureUpdater::OnLoadComplete(sender, success);
  if (!success) return;
  _lastEyeLashTex = asset_cast<Texture>(sender->instance());
  if (!_lastEyeLashTex) return log_error("Instance is not EyeMakeupAssets");
  // Called for its effect alone, which is to give the mesh found its own copy of the material.
  profile_lashes();
  updating_ = false;
}

void EyelashUpdater::OnUpdateEyeLash(const Ref<Renderer>& renderer) {
  if (renderer && _lastEyeLashTex) renderer->shared_material()->set_texture(textureName, _lastEyeLashTex);
  // UpdateColor finds the lashes through the eye shape updater and not through renderer, so
  // EyeLashSkinRender must already give the new ones when this callback runs.
  UpdateColor(_lastColor);
}

Ref<Renderer> EyelashUpdater::lashes() const {
  // Asked for on each use, because a swap replaces the renderer and a kept one would belong to the
  // old model.
  return eyeShapeUpdater ? eyeShapeUpdater->EyeLashSkinRender() : nullptr;
}

std::shared_ptr<Material> EyelashUpdater::profile_lashes() const {
  for (const Ref<SkinnedRenderer>& mesh : meshes_with_shader(object(), "Unlit/Transparent")) {
    // A mesh with a MeshUpdater is a part in its own right that happens to share the shader, so it
    // is passed over. The copy goes into the first slot and is also what the caller gets, so its
    // changes show on this mesh.
    if (!mesh->object().get<MeshUpdater>()) return mesh->materials.front() = fresh_copy(mesh->shared_material());
  }
  log_error("Eyelash mesh is missing!");
  return nullptr;
}

void EyeballUpdater::start() {
  if (!otherEye) log_error("Other eye is missing!");
}

void EyeballUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  if (!featureObj) return log_error("EyeballUpdater::UpdateFeature skinObj is empty");
  _lastTexture = asset_cast<Texture>(featureObj);
  for (const Ref<Renderer>& eye : {otherEye, leftEye}) put_texture(eye, _lastTexture);
  handleUpdateComplete(true);
}

bool EyeballUpdater::UpdateColor(Color color) {
  // The base class's answer is dropped: the result is true even when there is no other eye to
  // colour.
  TextureUpdater::UpdateColor(color);
  if (otherEye) otherEye->shared_material()->set_color(textureColor, color);
  return true;
}

void EyeballUpdater::UpdateMesh(const std::string& filePath, const std::string& assetName, Color color) {
  const std::shared_ptr<Texture> texture = load_for_profile<Texture>(filePath, assetName);
  // load_for_profile has already logged the failure and ended updating_, so nothing is left to do
  // here.
  if (!texture) return;
  for (const Ref<Renderer>& eye : {otherEye, leftEye}) put_texture(eye, texture);
  UpdateColor(color);
  updating_ = false;
}

void EyeballUpdater::OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) {
  if (!success) return;
  TextureUpdater::OnLoadComplete(sender, success);
  put_texture(otherEye, asset_cast<Texture>(sender->instance()));
  // Comes after the texture. Without a stored colour for this part, the eyes keep the one they
  // have.
  if (const std::optional<Color> color = stored_color(part)) UpdateColor(*color);
}

void EyeMakeUpUpdater::start() {
  if (!eyeShapeUpdater) return;
  // A signal and not a single callback, since several kinds of make-up can follow the same eye
  // shape updater.
  eyeShapeUpdater->handleUpdateEyeShape.connect(this, std::bind_front(&EyeMakeUpUpdater::OnEyeShapeUpdate, this));
}

void EyeMakeUpUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  const auto refuse = [&](std::string_view what, std::string_view problem) {
    log_error("{}::UpdateFeature {} {}", kind_.name, what, problem);
  };
  if (!featureObj) return refuse("featureObj", "is empty");
  const std::shared_ptr<EyeTextures> item = kind_.accept(featureObj);
  if (!item) return refuse(kind_.field, "is null");
  // Kept before the eye shape is checked. An item refused below because the lids or the shape are
  // not there yet is still painted by OnEyeShapeUpdate at the next swap.
  item_ = item;
  if (kind_.needs_textures && item->textures.empty()) return refuse(kind_.field, kind_.no_textures);
  if (!eyeShapeUpdater) return refuse("eyeShapeUpdater", "is null");
  if (!eyeShapeUpdater->mMeshRenderer()) return refuse("eyeShapeUpdater mMeshRenderer", "is null");
  if (!eyeShapeUpdater->eyeShapeAsset()) return refuse("eyeShapeUpdater eyeShapeAsset", "is null");
  if (!paint(*eyeShapeUpdater->mMeshRenderer(), eyeShapeUpdater->eyeShapeAsset()->index)) {
    return refuse(kind_.out_of_range, "textures array out");
  }
  // A kind with completes set to false, such as the freckles, tells its caller nothing even after
  // a successful paint.
  if (kind_.completes) handleUpdateComplete(true);
}

bool EyeMakeUpUpdater::UpdateColor(Color color) {
  const Ref<Renderer> lids = eyeShapeUpdater ? eyeShapeUpdater->mMeshRenderer() : nullptr;
  if (lids) lids->shared_material()->set_color(textureColor, _lastColor = color);
  return true;
}

void EyeMakeUpUpdater::OnEyeShapeUpdate(const Ref<Renderer>& skinRender, int index) {
  const auto note = [&](std::string_view what, std::string_view problem) {
    log_error("{}::OnEyeShapeUpdate {} {}", kind_.name, what, problem);
  };
  if (!skinRender) return note("param skinRender", "is null");
  if (!eyeShapeUpdater) return note("eyeShapeUpdater", "is null");
  if (!item_) return note(kind_.field, "is null");
  if (item_->textures.empty()) return note(kind_.field, kind_.no_textures);
  // An index without an entry is logged but the colour still goes on, whereas a missing or empty
  // item has returned above. UpdateColor asks the eye shape updater for the lids, so that must
  // hold the new ones by now.
  if (!paint(*skinRender, index)) note("eyeshapeIndex", "textures array out");
  UpdateColor(_lastColor);
}

bool EyeMakeUpUpdater::paint(Renderer& lids, int index) const {
  // With three textures, 0 to 2 pass while -1 and 3 give false. An entry that is null still counts
  // as painted and leaves the lids' texture alone. Both callers make sure that item_ is set.
  if (index < 0 || index >= std::ssize(item_->textures)) return false;
  if (item_->textures[index]) lids.shared_material()->set_texture(textureName, item_->textures[index]);
  return true;
}

}  // namespace Zandory::Characters
