#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "assets/asset_type.h"
#include "assets/manifest/download_task.h"
#include "framework/singleton.h"
#include "platform/device/device.h"

namespace Zandory::Resources {

using CommonUtils::AssetManagement::DownloadProcess;
using CommonUtils::AssetManagement::DownloadTask;

/// Fetches what the manifest lists for the user's avatar, and tells the user when the network is lost.
class DownloadManager final : public QFrame::MonoSingleton<DownloadManager> {
 public:
  static constexpr int GIF_RETRY_COUNT = std::numeric_limits<int>::max();
  static constexpr int CHAR_FETURES_RETRY_COUNT = std::numeric_limits<int>::max();

  Signal<> onManifestUpdated;

  /// A host message that is accepted and has no effect.
  void DownloadCharacterFeatures(const std::string& /*json*/) {}

  /// Downloads the assets of the `CharacterProfile` in `json` and then makes it the current one, unless the saved one
  /// is at least as new. The host is told the progress, and at the end "True" or "False".
  Routine DownloadFeatures(std::string json);

  void DownloadGIFTasks(Sex sex);

 private:
  void awake() override;
  void update() override;

  void OnManifestDownloaded(bool updated);
  void OnGIFDownloaded(const std::shared_ptr<DownloadTask>& task, bool success);
  /// Null reports a failure.
  void CompleteDownloadFeatures(const std::shared_ptr<DownloadProcess>& process);

  Reachability lastNetworkStatus = Reachability::none;
  std::vector<std::shared_ptr<DownloadTask>> gifTasks;
};

/// Shows its children for as long as the assets are only those that came with the app.
class ManifestDownloadingWindow final : public Component {
 private:
  void start() override;
  void show(bool shown);
};

}  // namespace Zandory::Resources
