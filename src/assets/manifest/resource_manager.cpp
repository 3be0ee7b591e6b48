/*
 * Offers the catalogue by asset ID on top of `AssetLoader`, which does the loading. It notes the
 * IDs being loaded, derives IDs from one another, and keeps the merged manifest extras, from which
 * the GIF list is drawn. A cleanup drops the notes and the held tasks but leaves the extras.
 */
#include "assets/manifest/resource_manager.h"

#include <algorithm>

#include "assets/character_profile.h"
#include "assets/manifest/asset_loader.h"
#include "framework/json_records.h"
#include "framework/path.h"

namespace Zandory::Resources {

using CommonUtils::AssetManagement::AssetLoader;

std::string gif_prefix(Sex sex) { return ResourceManager::ROOT_DIR + name_of(sex) + "/" + name_of(AssetType::gif); }

bool ResourceManager::HasLocalAsset(const std::string& assetID) const {
  return AssetLoader::instance().GetLocalAssetMetaData(assetID) != nullptr;
}

std::shared_ptr<LoadTask> ResourceManager::LoadAsset(const std::string& assetID) {
  return AssetLoader::instance().LoadAsset(assetID);
}

std::shared_ptr<LoadTask> ResourceManager::LoadThumbnail(const std::string& assetID) {
  mLoadingTasks.push_back(assetID);
  return LoadAsset(assetID);
}

std::shared_ptr<LoadTask> ResourceManager::LoadAssetAsnyc(const std::string& assetID) {
  AssetLoader& loader = AssetLoader::instance();
  auto task = loader.CreateTask(assetID, {this, std::bind_front(&ResourceManager::OnAssetLoaded, this)});
  if (!task) return nullptr;
  // Noted before the start, because an asset that is already loaded completes at once and
  // `OnAssetLoaded` must find the ID to remove it.
  mLoadingTasks.push_back(assetID);
  loader.StartLoadAsset(task);
  return task;
}

void ResourceManager::OnAssetLoaded(const std::shared_ptr<LoadTask>& task, bool /*success*/) {
  std::erase(mLoadingTasks, task->assetID);
}

std::string ResourceManager::GetAssetID(std::string_view thumbnailID) {
  // Cuts 11 characters without comparing them: "thumbnails/assets/x" gives "assets/x". The `min`
  // turns a shorter ID into an empty one, where `substr` would otherwise throw.
  return std::string(thumbnailID.substr(std::min(THUMBNAIL_PREFIX.size(), thumbnailID.size())));
}

std::string ResourceManager::CombineSubAssetID(std::string_view eyeShapeID, std::string_view eyeMakeupID) {
  // The make-up ID "a/b/c" contributes "a/b/". Without a slash, `npos` + 1 wraps to 0 and the
  // folder is empty.
  return std::string(eyeMakeupID.substr(0, eyeMakeupID.rfind('/') + 1)) + QFrame::Path::GetFileName(eyeShapeID, true);
}

std::vector<std::string> ResourceManager::GetGifScenarios() const {
  const std::string prefix = gif_prefix(CharacterProfile::instance().sex);
  log_info("我的=={}", prefix);
  // Until the first merge there is no order to go by, so the list is empty.
  if (!assetManifestExtra) return {};
  std::vector<std::string> ids = assetManifestExtra->assetOrder;
  std::erase_if(ids, [&](const std::string& id) { return !id.starts_with(prefix); });
  return ids;
}

std::string ResourceManager::UpdateManifestExtra(const std::string& oldExtraInfo, const std::string& newExtraInfo) {
  std::string merged = AssetManifestExtraData::UpdateManifestExtra(oldExtraInfo, newExtraInfo);
  // Parsed back from the merged text, so the kept record matches what the caller receives.
  assetManifestExtra = parse_record<AssetManifestExtraData>(merged);
  return merged;
}

void ResourceManager::OnLogout() { CharacterProfile::Reset(); }

void ResourceManager::Cleanup() {
  // Listeners run first, while the tasks are still held.
  preCleanup.raise();
  mPreviousGIFLoadTask = nullptr;
  mLoadingTasks.clear();
  mLoadedThumbnails.clear();
}

}  // namespace Zandory::Resources
