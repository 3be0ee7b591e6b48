#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/manifest/load_task.h"
#include "framework/singleton.h"

namespace Zandory::CommonUtils::AssetManagement {

/// The table of the assets that are at hand, and their loading. The table is empty until `Init` has run.
class AssetLoader final : public QFrame::MonoSingleton<AssetLoader> {
 public:
  // The writable and the packed folder. Both end in "/"; on Android the second is a "jar:" URL.
  static std::string assetPath();
  static std::string packedAssetPath();

  /// An asset's file. Throws for an ID that leads out of its folder.
  static std::string path_of(const std::string& assetID, AssetLocation location);
  /// A file of either folder. Throws.
  static Bytes read(const std::string& path);

  /// Without its entries, which are in `localAssets`.
  std::optional<AssetManifest> localAssetManifest;
  std::map<std::string, AssetMetaData> localAssets;
  /// An asset stays loaded until its bundle is unloaded, as every scene load does.
  std::map<std::string, std::shared_ptr<LoadTask>> loadedAssets;
  std::map<std::string, std::shared_ptr<LoadTask>> loadingAssets;
  /// For `ManifestDownloadingWindow`. The engine itself never sets it.
  bool isPackingVersion = false;

  /// Builds the table from the local manifest. Only the first call does anything.
  void Init();
  /// Writes the table as the local manifest.
  bool save_manifest();

  int assetManifestVersion() const { return localAssetManifest ? localAssetManifest->version : 0; }
  std::string assetManifestExtraInfo() const { return localAssetManifest ? localAssetManifest->extraInfo : ""; }

  /// Null for an unknown asset.
  const AssetMetaData* GetLocalAssetMetaData(const std::string& assetID) const;
  std::vector<AssetMetaData> GetLocalAssets() const;

  /// The task that has loaded the asset or is loading it, else a new one; null for an unknown asset. Its completion
  /// callback is replaced, also by null.
  std::shared_ptr<LoadTask> CreateTask(const std::string& assetID, LoadTask::LoadCompleteEvent onLoadComplete);
  /// Loads across frames, a bundle in each.
  void StartLoadAsset(const std::shared_ptr<LoadTask>& task);
  /// Loads at once, so the task has ended when this returns; null for an unknown asset.
  std::shared_ptr<LoadTask> LoadAsset(const std::string& assetID);
  /// Assets are counted and go with their last user, so there is nothing to do.
  void Unload(const std::shared_ptr<LoadTask>& /*task*/, bool /*all*/) {}

 private:
  enum class Pace { at_once, across_frames };

  std::shared_ptr<LoadTask> task_for(const std::string& assetID);
  std::shared_ptr<LoadTask> loaded_task(const std::string& assetID);
  /// The asset's weight with that of its dependencies; nothing if one of them is unknown.
  std::optional<double> total_weight(const LoadTask& task);

  /// Takes the task to its completion. `dependents` are the IDs that are waiting for it.
  Routine load(std::shared_ptr<LoadTask> task, Pace pace, std::vector<std::string> dependents);
  Routine open_bundles(std::shared_ptr<LoadTask> task, Pace pace, std::vector<std::string> dependents);

  bool initialized_ = false;
};

}  // namespace Zandory::CommonUtils::AssetManagement
