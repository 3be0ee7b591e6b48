/*
 * Hands out a loaded bundle's main asset and closes a load by taking the task off the loader's
 * list before telling its listener.
 */
#include "assets/manifest/load_task.h"

#include "assets/manifest/asset_loader.h"

namespace Zandory::CommonUtils::AssetManagement {

std::shared_ptr<Asset> LoadTask::instance() {
  // Looked up on first use and then kept.
  if (!mInstance && assetBundle) mInstance = AssetBundleExtention::GetMainAsset(*assetBundle);
  return mInstance;
}

std::string LoadTask::GetAssetPath() const { return AssetLoader::path_of(assetID, assetMetaData->location); }

void LoadTask::CopyStatus(LoadTask& other) const {
  other.assetMetaData = assetMetaData;
  other.success = success;
  other.processing = processing;
  other.assetBundle = assetBundle;
  other.mInstance = mInstance;
  other.set_progress(progress());
}

void LoadTask::OnCompleted() {
  const std::shared_ptr<LoadTask> self = shared_from_this();
  Task::OnCompleted();
  auto& loading = AssetLoader::instance().loadingAssets;
  // A different task entered under the same ID must stay.
  if (const auto entry = loading.find(assetID); entry != loading.end() && entry->second == self) loading.erase(entry);
  // Emptied before the call, so a repeated completion cannot reach the listener again.
  std::exchange(onLoadComplete, nullptr)(self, success);
}

}  // namespace Zandory::CommonUtils::AssetManagement
