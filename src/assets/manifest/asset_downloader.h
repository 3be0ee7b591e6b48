#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/manifest/download_task.h"
#include "framework/singleton.h"

namespace Zandory::CommonUtils::AssetManagement {

/// Compares the local manifest with the server's, and downloads the assets that are new. It has no task and is never
/// ready until someone runs `DownloadManifestsAsync`.
class AssetDownloader final : public QFrame::MonoSingleton<AssetDownloader> {
 public:
  using Tasks = std::vector<std::shared_ptr<DownloadTask>>;
  using MainifestDownloadEvent = Signal<bool>;
  using OnUpdateManifestExtra = std::function<std::string(const std::string& older, const std::string& newer)>;

  static constexpr char VERSION[] = "1.0";
  static constexpr char ASSET_SUFFIX[] = "1.0/Android/";
  static constexpr char VERSION_FILE_NAME[] = "Version.json";
  /// Seconds.
  static constexpr float DOWNLOAD_RETRY_DELAY = 3.0f;

  /// The host's `asset_server` setting: a test server, a store or a CDN alike.
  static std::string& ONLINE_CDN_SERVER();
  static std::string ASSET_ONLINE_SERVER();
  static std::string LATEST_VERSION_URL() { return ASSET_ONLINE_SERVER() + VERSION_FILE_NAME; }

  bool manifestReady = false;
  /// Raised with whether the server's manifest was another than the local one.
  MainifestDownloadEvent onManifestDownloaded;
  /// Merges the manifests' extra texts; without it the new one is taken.
  OnUpdateManifestExtra onUpdateManifestExtra;

  /// Brings the local manifest up to date, trying for as long as it takes, and makes a task of each missing asset.
  Routine DownloadManifestsAsync();
  /// Once the manifest is ready, downloads what was asked for before.
  Routine DownloadPendingTasks();

  /// Starts the asset's download; null if there is none to do. Until the manifest is ready it gives a placeholder,
  /// which fails after `timeout` seconds or, with 0, is left for `DownloadPendingTasks`.
  std::shared_ptr<DownloadTask> DownloadAsset(const std::string& assetID, float timeout);
  /// Downloads the tasks one after another, once the manifest is ready, up to the first that fails.
  std::shared_ptr<DownloadProcess> DownloadAssets(Tasks tasks);

  // What is still to be downloaded.
  std::shared_ptr<DownloadTask> GetDownloadTask(const std::string& assetID) const;
  Tasks GetDownloadTasks() const;
  std::vector<AssetMetaData> GetDownloadAssets() const;

 private:
  Routine DownloadAssetAsync(std::shared_ptr<DownloadTask> task);
  Routine download_batch(Tasks tasks, std::shared_ptr<DownloadProcess> process);
  Routine await_manifest(std::shared_ptr<DownloadTask> placeholder, float timeout);

  std::shared_ptr<DownloadTask> new_task(const std::string& assetID);
  void add_tasks(const std::vector<AssetMetaData>& assets);
  void adopt(const AssetManifest& manifest);
  bool save_download_manifest() const;
  void OnAssetDownloaded(const std::shared_ptr<DownloadTask>& task, bool success);
};

}  // namespace Zandory::CommonUtils::AssetManagement
