/*
 * Swaps a part's mesh and materials for those of a template, and colours the result. UpdateFeature
 * does this through a coroutine one frame later, keeping the instance it borrowed from in
 * lastPartObject until the next swap or destruction; UpdateMesh does it at once. OnLoadComplete
 * takes only materials from a catalogue item. Colours go on after a swap, since new materials
 * bring their own.
 */
#include "avatar/updaters/mesh_updater.h"

#include "assets/manifest/load_task.h"
#include "avatar/color_text.h"

namespace Zandory::Characters {

void MeshUpdater::UpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  if (!featureObj) {
    log_error("MeshUpdater::UpdateFeature featureObj is empty");
    return tell_host("sMeshUpdater::UpdateFeature featureObj is empty");
  }
  drop_last_part();
  // The coroutine takes both arguments by value, so they live through its wait for the next frame.
  run(DelayUpdateFeature(std::move(featureObj), std::move(handleUpdateComplete)));
}

Routine MeshUpdater::DelayUpdateFeature(std::shared_ptr<Asset> featureObj, Completion handleUpdateComplete) {
  co_await next_frame();
  log_info("MeshUpdater::DelayUpdateFeature name => {0} featureType => {1}", featureObj->name, name_of(featureType));
  const auto item = asset_cast<Template>(featureObj);
  if (!item) co_return report("MeshUpdater::UpdateFeature skinGo is null");

  drop_last_part();  // Another swap may have run in this same frame.
  // Released from the sample's ownership, so the instance lives on until drop_last_part destroys
  // it.
  lastPartObject = item->sample().release();
  const Ref<Renderer> lender = lastPartObject->get<Renderer>();
  if (!lender) co_return log_error("MeshUpdater::UpdateFeature get mesh error ");
  const Ref<Renderer> own = mMeshRenderer();
  // A dynamic_cast of null gives null, so this also catches a part that has no renderer at all.
  if (!dynamic_cast<SkinnedRenderer*>(lender.get()) || !dynamic_cast<SkinnedRenderer*>(own.get())) {
    co_return report("MeshUpdater::UpdateFeature SkinMeshRender is null");
  }
  own->set_mesh(lender->mesh());
  // The copies are complete before the assignment, so the part's own list can serve as the source.
  // With updateMaterials false it is that list which is copied, and its colours stay.
  own->materials = updateAllMaterrials(updateMaterials ? lender->materials : own->materials);
  handleUpdateComplete(true);
}

bool MeshUpdater::UpdateColor(Color color) { return color_materials("MeshUpdater", {colorProperty}, color); }

void MeshUpdater::UpdateMesh(const std::string& filePath, const std::string& assetName, Color color) {
  const std::shared_ptr<Template> item = load_item(filePath, assetName);
  if (!item) return;
  // Not released as in DelayUpdateFeature: the sample is needed only while its mesh and materials
  // are read.
  const Template::Sample sample = item->sample();
  const Ref<SkinnedRenderer> lender = sample->get<SkinnedRenderer>();
  if (!lender) return;

  mMeshRenderer()->set_mesh(lender->mesh());
  mMeshRenderer()->materials = updateAllMaterrials(lender->materials);
  // Runs on the copies made above, so the item's own materials keep their outline.
  if (updateMaterials) remove_outline();
  UpdateColor(color);
  updating_ = false;
}

void MeshUpdater::OnLoadComplete(const std::shared_ptr<LoadTask>& sender, bool success) {
  FeatureUpdater::OnLoadComplete(sender, success);
  if (!success) return;
  const std::shared_ptr<Asset> asset = sender->instance();
  if (const auto item = asset_cast<Template>(asset)) {
    const Template::Sample sample = item->sample();
    if (const Ref<SkinnedRenderer> lender = sample->get<SkinnedRenderer>(); lender && updateMaterials) {
      mMeshRenderer()->materials = lender->materials;
      remove_outline();
    }
  } else {
    log_error("No game object on asset {}", asset ? asset->name : "");
  }
  // Reached for an asset of the wrong kind too, so updating ends after any successful load.
  updating_ = false;
}

MeshUpdater::Materials MeshUpdater::updateAllMaterrials(const Materials& materials) {
  Materials copies;
  // A null entry is copied as null, so three slots stay three and each material keeps its place.
  for (const std::shared_ptr<Material>& material : materials) copies.push_back(fresh_copy(material));
  return copies;
}

bool MeshUpdater::color_materials(std::string_view who, std::initializer_list<std::string> properties, Color color) {
  log_info("{}::UpdateColor color => {} featureType => {}", who, Help::color_text(color), name_of(featureType));
  const Ref<Renderer> renderer = mMeshRenderer();
  if (!renderer || renderer->materials.empty()) {
    tell_host(fmt::format("{}::UpdateColor skinMeshRender or skinMeshRender Materials is null ", who));
    return false;
  }
  // Each property goes on each material: the eyebrows' two properties on three materials make six
  // calls. Null entries are skipped, and a list of nothing but nulls still gives true.
  for (const std::shared_ptr<Material>& material : renderer->materials) {
    for (const std::string& property : properties) {
      if (material) material->set_color(property, color);
    }
  }
  return true;
}

std::shared_ptr<Template> MeshUpdater::load_item(const std::string& filePath, const std::string& assetName) {
  // Comes before the load, so the last borrowed instance goes even if the new item cannot be
  // loaded.
  drop_last_part();
  return load_for_profile<Template>(filePath, assetName);
}

void MeshUpdater::drop_last_part() {
  // The Ref is not cleared. A swap drops twice, before and after its wait, and so relies on a Ref
  // to a destroyed object testing as empty.
  if (lastPartObject) lastPartObject->destroy_now();
}

void MeshUpdater::remove_outline() {
  // Changes the materials the part has now, so it must run after new ones are assigned.
  for (const std::shared_ptr<Material>& material : mMeshRenderer()->materials) {
    if (material) material->set_number("_Outline", 0);
  }
}

}  // namespace Zandory::Characters
