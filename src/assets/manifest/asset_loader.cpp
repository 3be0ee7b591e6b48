/*
 * Keeps the table of local assets and opens their bundles, dependencies first. `Init` fills
 * `localAssets` from the saved manifest, and `task_for` gives tasks only for IDs found there or in
 * the maps of loaded and loading tasks. `load` settles the cases that need no work and leaves the
 * rest to `open_bundles`, which calls `load` again for each dependency. The same routines serve
 * both paces; only `across_frames` makes them wait for a frame.
 */
#include "assets/manifest/asset_loader.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/storage/archive.h"

namespace Zandory::CommonUtils::AssetManagement {
namespace {

constexpr std::string_view archive_scheme = "jar:file://";
constexpr std::size_t longest_dependency_chain = 64;

std::shared_ptr<Bundle> open_bundle(const LoadTask& task) {
  try {
    // Finding the path, reading and parsing can all throw. Caught here, a bad file fails its own
    // task and does not break the routines that wait for it.
    return Bundle::parse(AssetLoader::read(task.GetAssetPath()), std::filesystem::path(task.assetID).stem());
  } catch (const std::exception& error) {
    log_fault("Load main asset failed : {} ({})", task.assetID, error.what());
    return nullptr;
  }
}

}  // namespace

std::string AssetLoader::assetPath() { return device().folders.persistent + "/"; }

std::string AssetLoader::packedAssetPath() {
  if (device().system != OperatingSystem::android) return device().folders.packaged + "/";
  return fmt::format("{}{}!/assets/", archive_scheme, device().folders.application);
}

std::string AssetLoader::path_of(const std::string& assetID, AssetLocation location) {
  if (!stays_inside(assetID)) throw std::invalid_argument("the asset ID leads out of its folder");
  return (location == AssetLocation::Downloaded ? assetPath() : packedAssetPath()) + assetID;
}

Bytes AssetLoader::read(const std::string& path) {
  if (!path.starts_with(archive_scheme)) return read_file(path);
  const std::string inner = path.substr(archive_scheme.size());
  // The path must have the form that `packedAssetPath` builds. Past the scheme,
  // "/base.apk!/assets/hat" splits into the archive "/base.apk" and the entry "assets/hat".
  const std::size_t separator = inner.find("!/");
  return read_archived_file(inner.substr(0, separator), inner.substr(separator + 2));
}

void AssetLoader::Init() {
  // The flag is set before loading, so a failed load is not tried again either.
  if (std::exchange(initialized_, true)) return;
  localAssetManifest = AssetManifest::Load();
  if (!localAssetManifest) return log_error("Load local asset mainfest failed");
  // The entries move out of the manifest, which leaves `localAssets` as their one home;
  // `save_manifest` puts the two together again.
  const auto assets = std::exchange(localAssetManifest->assetMetas, std::nullopt);
  if (!assets) return log_warning("Asset meta is null!");
  for (const AssetMetaData& asset : *assets) DictionaryExtention::Update(localAssets, asset.ID, asset);
}

bool AssetLoader::save_manifest() {
  if (localAssetManifest) localAssetManifest->isPackingVersion = false;
  return AssetManifest{assetManifestVersion(), GetLocalAssets(), assetManifestExtraInfo()}.Save();
}

const AssetMetaData* AssetLoader::GetLocalAssetMetaData(const std::string& assetID) const {
  log_info("localAssets=={} assets", localAssets.size());
  const auto found = localAssets.find(assetID);
  // The pointer leads into the map and holds until that entry is erased.
  return found == localAssets.end() ? nullptr : &found->second;
}

std::vector<AssetMetaData> AssetLoader::GetLocalAssets() const {
  std::vector<AssetMetaData> assets;
  for (const auto& [id, asset] : localAssets) assets.push_back(asset);
  return assets;
}

std::shared_ptr<LoadTask> AssetLoader::loaded_task(const std::string& assetID) {
  const auto found = loadedAssets.find(assetID);
  if (found == loadedAssets.end()) return nullptr;
  // An entry whose bundle has been unloaded is dropped and no longer counts as loaded. The bundle
  // is not null, since `open_bundles` enters a task only after opening one.
  if (found->second->assetBundle->loaded()) return found->second;
  loadedAssets.erase(found);
  return nullptr;
}

std::shared_ptr<LoadTask> AssetLoader::task_for(const std::string& assetID) {
  if (auto loaded = loaded_task(assetID)) return loaded;
  if (loadingAssets.contains(assetID)) return loadingAssets.at(assetID);
  // A new task is in neither map until `load` takes it up, so two early calls can give two tasks
  // for one asset. `load` and `open_bundles` therefore look for a loaded twin.
  if (localAssets.contains(assetID)) return std::make_shared<LoadTask>(localAssets.at(assetID));
  log_error("Asset meta data doesn't exist, asset ID : {}", assetID);
  return nullptr;
}

std::shared_ptr<LoadTask> AssetLoader::CreateTask(const std::string& assetID,
                                                  LoadTask::LoadCompleteEvent onLoadComplete) {
  std::shared_ptr<LoadTask> task = task_for(assetID);
  if (task) task->onLoadComplete = std::move(onLoadComplete);
  return task;
}

void AssetLoader::StartLoadAsset(const std::shared_ptr<LoadTask>& task) {
  if (!task->processing) run(load(task, Pace::across_frames, {}));
}

std::shared_ptr<LoadTask> AssetLoader::LoadAsset(const std::string& assetID) {
  std::shared_ptr<LoadTask> task = task_for(assetID);
  if (task) run(load(task, Pace::at_once, {}));
  return task;
}

Routine AssetLoader::load(std::shared_ptr<LoadTask> task, Pace pace, std::vector<std::string> dependents) {
  // The routine owns a share of the task, so this reference stays valid across the wait below.
  const std::string& id = task->assetID;
  if (task->success) {
    log_info("Task has already been loaded, ID : {}", id);
  } else if (!localAssets.contains(id)) {
    log_error("{} doesn't exist in local assets!", id);
  } else if (const std::shared_ptr<LoadTask> twin = loaded_task(id)) {
    log_error("{} has already been loaded! same load task detected!", id);
    twin->CopyStatus(*task);
  } else {
    log_info("Start load asset, ID : {}", id);
    loadingAssets.try_emplace(id, task);
    task->processing = true;
    co_await open_bundles(task, pace, dependents);
  }
  // Every branch ends here, so a task that failed or had nothing to do is completed too.
  task->OnCompleted();
}

std::optional<double> AssetLoader::total_weight(const LoadTask& task) {
  double total = task.assetMetaData->weight();
  // Only direct dependencies count, which matches the progress steps in `open_bundles`.
  for (const std::string& id : task.assetMetaData->dependencies) {
    if (!localAssets.contains(id)) {
      log_error("Get dependent asset size failed, Asset ID : {}", id);
      return std::nullopt;
    }
    total += localAssets.at(id).weight();
  }
  return total;
}

Routine AssetLoader::open_bundles(std::shared_ptr<LoadTask> task, Pace pace, std::vector<std::string> dependents) {
  const std::optional<double> total = total_weight(*task);
  // With a dependency unknown, the task fails before any bundle is opened.
  if (!total) co_return;

  const std::vector<std::string> needed = task->assetMetaData->dependencies;
  if (!needed.empty()) log_info("Start load dependencies of {}, count : {}", task->assetID, needed.size());
  // The list is this routine's own copy, so it holds just the chain above a dependency. Two
  // siblings may thus need the same asset without looking like a cycle.
  dependents.push_back(task->assetID);
  double finished = 0;
  for (const std::string& id : needed) {
    log_info("Start load dependency : {}", id);
    // If A needs B and B needs A, the list is A, B when A turns up again, and the load fails
    // instead of recursing forever. The length limit does the same for a chain that has grown past
    // 64 IDs.
    const bool endless = std::ranges::count(dependents, id) > 0 || dependents.size() > longest_dependency_chain;
    const std::shared_ptr<LoadTask> dependency = endless ? nullptr : task_for(id);
    if (dependency) co_await load(dependency, pace, dependents);
    if (!dependency || !dependency->success) co_return log_error("Load dependent asset failed : {}", id);
    finished += dependency->assetMetaData->weight();
    // With an own weight of 2 and dependencies of 3 and 5, progress goes to 0.3, then 0.8, and to
    // 1 once the asset's own bundle is open. A task that another run has completed meanwhile is
    // not set back.
    if (!task->success) task->set_progress(static_cast<float>(finished / *total));
  }

  // The check for a loaded twin has to come after this wait, as other loads can run during it.
  if (pace == Pace::across_frames) co_await next_frame();
  // Someone who needed the asset sooner may have loaded it meanwhile.
  if (const std::shared_ptr<LoadTask> loaded = loaded_task(task->assetID)) co_return loaded->CopyStatus(*task);
  task->assetBundle = open_bundle(*task);
  task->success = task->assetBundle != nullptr;
  if (!task->success) co_return;
  DictionaryExtention::Update(loadedAssets, task->assetID, task);
  task->set_progress(1);
}

}  // namespace Zandory::CommonUtils::AssetManagement
