/*
 * Swaps the model that carries the eyelids and lashes, and lets the running animation go on at the
 * same time in the new one. One way in takes a loaded asset and finishes a frame later through a
 * routine; the other loads by path and finishes within the call, carrying the eye make-up over.
 * Both first replace the model, which notes the clip's time and retires the old object, and then
 * put the new one in place, which restores the time and finds the new meshes. Colours and textures
 * can go on only after that.
 */
#include "avatar/updaters/eye_shape_updater.h"

#include "assets/character_profile.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressing.h"
#include "platform/core/scenes.h"
#include "platform/storage/settings.h"
#include "shell/home.h"

namespace Zandory::Characters {

void EyeShapeUpdater::awake() {
  lastPartObject = oldEyeShapeObj = object().child(0);
  if (lastPartObject) find_meshes(*lastPartObject);
}

void EyeShapeUpdater::on_destroy() {
  if (lastPartObject) lastPartObject->destroy();
}

Ref<Animation> EyeShapeUpdater::eyeShapeAnimation() {
  // Searched for once and then kept; a new model that has an animation replaces it in
  // SyncAnimation.
  if (!_eyeShapeAnim) _eyeShapeAnim = object().first_below<Animation>();
  return _eyeShapeAnim;
}

std::shared_ptr<Texture> EyeShapeUpdater::GetEyeLashTex() const {
  return lashes_ ? lashes_->shared_material()->texture(TEXTURE_NAME) : nullptr;
}

void EyeShapeUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  if (!featureObj) return report("EyeShapeUpdater::UpdateFeature featureObj is empty");
  const auto shape = asset_cast<EyeShapeAsset>(featureObj);
  if (!shape) return report("EyeShapeUpdater::UpdateFeature eyeShapeAsset is null");
  if (!shape->model) return report("EyeShapeUpdater::UpdateFeature eyeShapeAsset model is null");
  asset_ = shape;
  // The model is replaced before the routine starts, so the new object is already the current one
  // while the routine waits its frame.
  run(DelayToUpdate(replace_model(*shape->model), std::move(handleUpdateComplete)));
}

Routine EyeShapeUpdater::DelayToUpdate(Ref<Object> model, Completion handleUpdateComplete) {
  co_await next_frame();
  if (!model || model != lastPartObject) co_return;  // A later swap has taken its place.
  put_in_place(*model);
  // These two hand out the renderers of the new model, so they must follow put_in_place, which
  // finds them.
  if (lashes_) handleUpdateEyeLash(lashes_);
  if (mMeshRenderer()) handleUpdateEyeShape.raise(mMeshRenderer(), asset_->index);
  handleUpdateComplete(true);
}

bool EyeShapeUpdater::UpdateColor(Zandory::Color color) {
  if (const Ref<Renderer> lids = mMeshRenderer()) lids->shared_material()->set_color(Color, color);
  return true;
}

void EyeShapeUpdater::UpdateMesh(const std::string& filePath, const std::string& assetName, Zandory::Color skinColor) {
  // Fetched before the swap, so that the make-up worn until now can go on the new lids.
  const std::shared_ptr<Texture> make_up = GetEyelashAndEyeMakeUpMaterials();
  const auto shape = load_for_profile<EyeShapeAsset>(filePath, assetName);
  if (!shape) return;
  if (!shape->model) return log_error("No game object on asset {0}", filePath);
  asset_ = shape;
  // This runs before the swap, but the routine it starts waits a frame, so the lashes are put on
  // once the new model is there.
  if (contains(scenes().active(), Home::SCENE_CHAR_SETUP)) updateChangeEyelash();

  Object& model = replace_model(*shape->model);
  put_in_place(model);
  if (!model.get<Animation>()) return log_error("No animation on {}", model.name);
  if (const Ref<Renderer> lids = mMeshRenderer()) {
    lids->shared_material()->set_number("_Outline", 0);
    if (make_up) lids->shared_material()->set_texture("_EyeMakeup", make_up);
  } else {
    log_error("Eye shape mesh is missing!");
  }
  UpdateColor(skinColor);
  updating_ = false;
}

Ref<SkinnedRenderer> EyeShapeUpdater::GetSkinRenderWithShaderName(Object& model, std::string_view shader) {
  const std::vector<Ref<SkinnedRenderer>> meshes = meshes_with_shader(model, shader);
  if (meshes.empty()) return nullptr;
  // Colours and textures are later set through the shared material. With its own copy, this mesh
  // can change without changing others that use the same material.
  meshes.front()->materials.front() = fresh_copy(meshes.front()->shared_material());
  return meshes.front();
}

Object& EyeShapeUpdater::replace_model(const Template& next) {
  const Ref<Animation> animation = eyeShapeAnimation();
  // Read while the old model is still the current one. Without a running clip no time is noted,
  // and the new animation starts as it would by itself.
  if (const ClipState* state = animation ? animation->current_state() : nullptr) time_reached_ = state->time;

  // Destroyed only at the end of the frame: make-up that is put on until then must find lids to go on.
  if (lastPartObject) {
    lastPartObject->set_active(false);
    lastPartObject->destroy();
  }
  // The sample gives up its ownership here, so the object lives until the next swap or on_destroy
  // destroys it.
  lastPartObject = next.sample().release();
  return *lastPartObject;
}

void EyeShapeUpdater::put_in_place(Object& model) {
  model.set_parent(object());
  // Zero is relative to the parent, so the parent has to be set first.
  model.transform.set_local(Vec3(0));
  model.walk(Search::all, [this](Object& part) { part.layer = object().layer; });
  // Shown only now that parent, position and layers are right.
  model.set_active(true);
  if (const Ref<Animation> animation = model.get<Animation>()) SyncAnimation(animation);
  find_meshes(model);
}

void EyeShapeUpdater::find_meshes(Object& model) {
  // Either renderer is null when the model has no mesh with that shader, which is why their users
  // test them.
  set_mMeshRenderer(GetSkinRenderWithShaderName(model, "Zandory/Eye3D"));
  lashes_ = GetSkinRenderWithShaderName(model, "Zandory/Eyelash3D");
}

void EyeShapeUpdater::SyncAnimation(const Ref<Animation>& next) {
  // Taking the time also clears it, so it serves one swap only: a clip that was at 1.5 s goes on
  // at 1.5 s in the new model, and a later swap notes its own.
  const std::optional<float> time = std::exchange(time_reached_, std::nullopt);
  if (time && next->current_state()) next->current_state()->time = *time;
  _eyeShapeAnim = next;
}

std::shared_ptr<Texture> EyeShapeUpdater::GetEyelashAndEyeMakeUpMaterials() {
  if (const auto eye = GetSkinRenderWithShaderName(object(), "Zandory/Eye")) {
    return eye->shared_material()->texture("_EyeMakeup");
  }
  log_error("Eyelash mesh is missing!   Zandory/Eyelash");
  return nullptr;
}

void EyeShapeUpdater::updateChangeEyelash() {
  const std::optional<std::string> lashes = settings().text(Help::item_key(Sex::female, AssetType::eyelash));
  // Nothing is put on without a stored choice, or when the current profile is not female, since
  // the key read above is the female one.
  if (!lashes || CharacterProfile::instance().sex != Sex::female) return;
  run(Help::StartAssembleCharacter(BodyTypeData::of(Character::user(), Sex::female, AssetType::eyelash, *lashes)));
}

}  // namespace Zandory::Characters
