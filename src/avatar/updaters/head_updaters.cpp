/*
 * Colours and swaps the parts of the head. Hair is coloured through a separate HairColorUpdater,
 * and the head takes a new mesh while its materials stay. Freckles, tattoos and blusher are
 * painted in two halves, so their updaters pass items and colours on to a partner for the eye
 * model; that partner may be absent.
 */
#include "avatar/updaters/head_updaters.h"

#include <algorithm>

#include "assets/manifest/load_task.h"

namespace Zandory::Characters {
namespace {

/// Null, logged, for a template without one.
std::shared_ptr<const Mesh> skinned_mesh_of(const Template& item) {
  const Template::Sample sample = item.sample();
  // The mesh is returned with shared ownership, so it outlives the sample it was read from.
  if (const Ref<SkinnedRenderer> renderer = sample->get<SkinnedRenderer>()) return renderer->mesh();
  log_error("No skinned mesh on {}", item.name);
  return nullptr;
}

}  // namespace

bool HairColorUpdater::UpdateColor(Color color) {
  if (color_hair(START_COLOR, color)) return true;
  tell_host("HairColorUpdater::UpdateColor skinMeshRender or skinMeshRender Materials is null ");
  return false;
}

bool HairColorUpdater::UpdateEndColor(Color color) {
  // The result is dropped, so only UpdateColor tells the host about a part without materials.
  color_hair(END_COLOR, color);
  return true;
}

bool HairColorUpdater::color_hair(const char* property, Color color) {
  const Ref<Renderer> renderer = mMeshRenderer();
  if (!renderer || renderer->materials.empty()) return false;
  const auto hair = std::ranges::find_if(renderer->materials, [](const std::shared_ptr<Material>& material) {
    return material && material->shader->name() == "Zandory/Hair3D";
  });
  // Only the first match is coloured: in a list of null, skin, hair, hair, that is the third. A
  // list with no hair material still gives true, because false stands for no renderer or no
  // materials.
  if (hair != renderer->materials.end()) (*hair)->set_color(property, color);
  return true;
}

bool HairUpdater::UpdateColor(Color color) {
  if (!hairColorUpdater) return true;
  hairColorUpdater->UpdateColor(color);
  hairColorUpdater->UpdateEndColor(color);
  return true;
}

bool HeadUpdater::UpdateColor(Zandory::Color color) {
  const std::shared_ptr<Material> skin = mMeshRenderer() ? mMeshRenderer()->shared_material() : nullptr;
  // The member Color, a property name, hides the type of the same name in this struct, which is
  // why the parameter is spelled Zandory::Color.
  if (skin) skin->set_color(Color, color);
  return skin != nullptr;
}

void HeadUpdater::UpdateMesh(const std::string& filePath, const std::string& assetName, Zandory::Color color) {
  const std::shared_ptr<Template> item = load_item(filePath, assetName);
  std::shared_ptr<const Mesh> mesh = item ? skinned_mesh_of(*item) : nullptr;
  // Tested before the renderer is touched, so an item that is missing or has no skinned mesh
  // leaves the old head in place.
  if (!mesh) return;
  mMeshRenderer()->set_mesh(std::move(mesh));
  UpdateColor(color);
  updating_ = false;
}

void HeadUpdater::OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) {
  MeshUpdater::OnLoadComplete(sender, success);
  const auto item = success ? asset_cast<Template>(sender->instance()) : nullptr;
  if (!item || !skinned_mesh_of(*item)) return;
  // Has to follow the base class's work, which may have replaced the materials and with them the
  // skin colour.
  if (const auto color = stored_color(AssetType::head)) UpdateColor(*color);
}

void HeadFreckleUpdater::UpdateEyeFreckleFeature(std::shared_ptr<Asset> featureObj,
                                                 Completion handleUpdateComplete) const {
  // Without a partner the completion is dropped uncalled.
  if (eyeFreckleUpdater) eyeFreckleUpdater->UpdateFeature(std::move(featureObj), std::move(handleUpdateComplete));
}

bool HeadFreckleUpdater::UpdateColor(Color color) {
  if (eyeFreckleUpdater) eyeFreckleUpdater->UpdateColor(color);
  // The eye half is coloured first, but the answer is that of the face half alone.
  return TextureUpdater::UpdateColor(color);
}

void HeadTattooUpdater::UpdateEyeTattooFeature(std::shared_ptr<Asset> featureObj,
                                               Completion handleUpdateComplete) const {
  if (eyeTattooUpdater) eyeTattooUpdater->UpdateFeature(std::move(featureObj), std::move(handleUpdateComplete));
}

bool HeadTattooUpdater::UpdateColor(Color color) {
  if (eyeTattooUpdater) eyeTattooUpdater->UpdateColor(color);
  return TextureUpdater::UpdateColor(color);
}

void HeadBlusherUpdater::UpdateEyeBlusher(std::shared_ptr<Asset> asset, Color color) const {
  // UpdateSkin puts on the item and then the colour, with no completion.
  if (eyeBlusherUpdater) eyeBlusherUpdater->UpdateSkin(std::move(asset), color);
}

}  // namespace Zandory::Characters
