/*
 * Holds what the updaters of all parts share: finding the renderer, requesting catalogue assets,
 * keeping the last loaded task, and logging. UpdateAsset starts a load and OnLoadComplete takes
 * over its task, releasing the one before. The free functions at the end find meshes by shader and
 * copy materials for the derived updaters.
 */
#include "avatar/updaters/feature_updater.h"

#include "assets/character_profile.h"
#include "assets/manifest/resource_manager.h"
#include "shell/help.h"

namespace Zandory::Characters {

Ref<Renderer> FeatureUpdater::mMeshRenderer() {
  // Looked up on first use and then kept; while none is found, each call tries again.
  if (!_meshRenderer) _meshRenderer = object().get<Renderer>();
  return _meshRenderer;
}

void FeatureUpdater::UpdateSkin(std::shared_ptr<Asset> skinObj, Color color) {
  // Updaters call their completion without testing it, so an empty Callback has to put up with
  // being called.
  UpdateFeature(std::move(skinObj), nullptr);
  UpdateColor(color);
}

bool FeatureUpdater::UpdateAsset(AssetType, const std::string& assetID) {
  updating_ = true;
  const std::shared_ptr<LoadTask> task = Resources::ResourceManager::instance().LoadAsset(assetID);
  if (!task) log_error("Create load task failed");
  if (task && !task->success) log_error("Load asset failed, asset ID : {}", assetID);
  return task && task->success;
}

void FeatureUpdater::OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) {
  // The new task is kept and the previous one unloaded, so an asset stays loaded until its
  // successor has arrived. A failed load changes nothing. The first success passes a null task to
  // UnloadAsset.
  if (success) Resources::ResourceManager::instance().UnloadAsset(std::exchange(currentTask, sender));
}

void FeatureUpdater::tell_host(std::string_view problem) const {
  Help::NativeLogError(fmt::format("{} featureType => {}", problem, name_of(featureType)));
}

void FeatureUpdater::report(std::string_view problem) const {
  log_error("{}", problem);
  tell_host(problem);
}

std::optional<Color> FeatureUpdater::stored_color(AssetType part) {
  const FeatureDesc* selected = CharacterProfile::instance().GetSelectedFeature(part);
  return selected ? std::optional(selected->color.color()) : std::nullopt;
}

std::vector<Ref<SkinnedRenderer>> meshes_with_shader(Object& object, std::string_view shader) {
  std::vector<Ref<SkinnedRenderer>> meshes = object.all_below<SkinnedRenderer>();
  std::erase_if(meshes, [&](const Ref<SkinnedRenderer>& mesh) {
    const std::shared_ptr<Material> material = mesh->shared_material();
    // Objects already marked for destruction can still be in the tree, and would otherwise be
    // found in place of their successors.
    return mesh->object().doomed() || !material || material->shader->name() != shader;
  });
  return meshes;
}

std::shared_ptr<Material> fresh_copy(const std::shared_ptr<Material>& material) {
  // Null stays null, so a list copied entry by entry keeps its slots.
  if (!material) return nullptr;
  std::shared_ptr<Material> copy = material->copy();
  copy->shader = Shader::find(copy->shader->name());
  return copy;
}

}  // namespace Zandory::Characters
