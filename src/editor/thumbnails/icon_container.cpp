/*
 * Spawns an icon for each thumbnail ID the catalogue gives and hands out their images one per
 * frame. Enabling starts a routine that waits a frame and then spawns the icons, each of which is
 * given the shared load queue; update serves that queue from the front. Disabling undoes all of
 * it, and RecreateIcons is the same pair of steps run back to back.
 */
#include "editor/thumbnails/icon_container.h"

#include "assets/bundle_records.h"
#include "assets/manifest/resource_manager.h"
#include "editor/scene_fields.h"
#include "editor/thumbnails/mixed_layout_group.h"
#include "platform/device/device.h"

namespace Zandory::UI {

using Resources::ResourceManager;

void IconGrid::awake() {
  device().quitting.connect(this, [this] { quitting = true; });
}

void IconGrid::start() {
  require(toggleTemplate, "Toggle template");
  toggleGroup = object().get<ToggleGroup>();
  require(toggleGroup, "Toggle group");
}

void IconGrid::on_disable() {
  if (!quitting) DestroyIcons();
}

void IconGrid::update() {
  if (iconLoadQueue->empty()) return;
  const Ref<Icon> icon = iconLoadQueue->front();
  // Taken off before the checks, so an entry whose icon is gone or whose load fails is dropped and
  // cannot hold up those behind it.
  iconLoadQueue->pop_front();
  if (!icon) return;
  const std::shared_ptr<LoadTask> task = ResourceManager::instance().LoadThumbnail(icon->iconAssetID);
  if (!task) return log_error("Create load task failed, asset ID : {}", icon->iconAssetID);
  if (!task->success) return log_error("Load asset failed, asset ID : {}", icon->iconAssetID);
  icon->OnLoaded(*task, true);
}

void IconGrid::CreateIcons() { creation_ = run(CreateIconsWithDelay()); }

Routine IconGrid::CreateIconsWithDelay() {
  // add_icons dereferences toggleGroup, which start looks up, so start must have run by the time
  // this resumes.
  co_await next_frame();
  add_icons(ResourceManager::instance().GetThumbnailIDs(thumbnailType()));
}

void IconGrid::add_icons(const std::vector<std::string>& thumbnail_ids) {
  for (const std::string& id : thumbnail_ids) {
    const std::shared_ptr<Template> source = GetIconTemplate(id);
    if (!require(source, "Icon template")) continue;
    const Ref<Icon> icon =
        source == toggleTemplate ? spawn_toggle() : CommonUtils::ObjectPool::instance().Spawn<Icon>(source);
    if (!icon) continue;
    createdObjects.emplace_back(icon->object());
    icon->Setup(id, *toggleGroup, iconLoadQueue);
  }
  if (const Ref<MixedLayoutGroup> layout = object().get<MixedLayoutGroup>()) layout->UpdateLayout();
}

void IconGrid::DestroyIcons() {
  // Stopped first, or a creation still waiting for its frame would add icons after the list has
  // been cleared.
  creation_.stop();
  iconLoadQueue->clear();
  for (const Ref<Object>& icon : std::exchange(createdObjects, {})) {
    if (icon) icon->destroy();
  }
  ResourceManager::instance().UnloadThumbnails();
}

void IconGrid::RecreateIcons() {
  DestroyIcons();
  CreateIcons();
}

std::shared_ptr<Template> IconGrid::GetIconTemplate(const std::string& iconAssetID) const {
  return iconAssetID.starts_with(ThumbnailLabelAsset::PREFIX) ? labelTemplate : toggleTemplate;
}

}  // namespace Zandory::UI
