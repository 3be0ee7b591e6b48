/*
 * Brings the avatar's assets to the device in two flows that share the `AssetDownloader`. A
 * profile from the host is checked, its missing assets are fetched, and only then does it become
 * current and the host get its answer. The GIF scenarios of the current sex are fetched in the
 * background, started by a manifest check, a change of sex or a successful profile download. Once
 * per frame the network state is compared with the last one to notice its loss.
 */
#include "assets/manifest/download_manager.h"

#include <algorithm>

#include "assets/character_profile.h"
#include "assets/manifest/asset_downloader.h"
#include "assets/manifest/asset_loader.h"
#include "assets/manifest/resource_manager.h"
#include "framework/json_records.h"
#include "shell/home_native.h"

namespace Zandory::Resources {
namespace {

using CommonUtils::AssetManagement::AssetDownloader;
using CommonUtils::AssetManagement::AssetLoader;
using Tasks = std::vector<std::shared_ptr<DownloadTask>>;

// Broken JSON and an empty feature list both end in the fault below, since either leaves nothing
// to fetch.
std::optional<CharacterProfile> profile_with_features(const std::string& json) {
  try {
    auto profile = parse_record<CharacterProfile>(json);
    if (!profile.selectedFeatures.empty()) return profile;
  } catch (const JsonError& error) {
    log_error("{}", error.what());
  }
  log_fault("profile format error, JSON : {}", json);
  return std::nullopt;
}

/// What has to be downloaded for the profile; nothing if one of its assets cannot be had at all.
std::optional<Tasks> tasks_for(const CharacterProfile& profile) {
  Tasks tasks;
  for (const FeatureDesc& feature : profile.selectedFeatures) {
    // A pending task goes before the local table, so an asset that is in both is still downloaded.
    if (auto task = AssetDownloader::instance().GetDownloadTask(feature.assetID)) {
      task->maxRetryCount = DownloadManager::CHAR_FETURES_RETRY_COUNT;
      tasks.push_back(std::move(task));
    } else if (!ResourceManager::instance().HasLocalAsset(feature.assetID)) {
      log_fault("Asset doesn't exsit in neither download tasks nor asset manifest, asset ID : {}", feature.assetID);
      return std::nullopt;
    }
  }
  return tasks;
}

}  // namespace

void DownloadManager::awake() {
  MonoSingleton::awake();
  if (IsDestroy()) return;
  on_message("DownloadCharacterFeatures", &DownloadManager::DownloadCharacterFeatures);
  CharacterProfile::onSexUpdate().connect(this, [this](Sex sex) { DownloadGIFTasks(sex); });
  AssetDownloader::instance().onManifestDownloaded.connect(this,
                                                           [this](bool updated) { OnManifestDownloaded(updated); });
}

void DownloadManager::update() {
  const Reachability status = device().reachability;
  // `exchange` stores the new state and yields the old one, so only the frame in which the network
  // goes away gets past this line. As the stored state begins as `none`, starting offline gives no
  // message.
  if (std::exchange(lastNetworkStatus, status) == status || status != Reachability::none) return;
  log_info("[TIP] Network disconnected");
  if (Home::instance().currentScene != Home::SCENE_HOME) {
    HomeNative::_toast("Network disconnected.Check your network.");
  }
}

void DownloadManager::OnManifestDownloaded(bool updated) {
  // Without a saved profile there is no chosen sex to go by; the GIFs then wait for one of the
  // other triggers.
  if (const CharacterProfile& profile = CharacterProfile::instance(); profile.hasSavedProfile) {
    DownloadGIFTasks(profile.sex);
  }
  if (updated) onManifestUpdated.raise();
}

void DownloadManager::DownloadGIFTasks(Sex sex) {
  log_info("Start to download GIF tasks for {}", name_of(sex));
  AssetDownloader& downloader = AssetDownloader::instance();
  const std::string prefix = gif_prefix(sex);
  for (const auto& task : downloader.GetDownloadTasks()) {
    // A task already in `gifTasks` is skipped, or its handler would be connected twice. Failed
    // tasks and those of the other sex stay in the list and are handed over again with the new
    // ones.
    if (!task->assetID.starts_with(prefix) || std::ranges::count(gifTasks, task) > 0) continue;
    task->maxRetryCount = GIF_RETRY_COUNT;
    task->onDownloadComplete.connect(this, std::bind_front(&DownloadManager::OnGIFDownloaded, this));
    gifTasks.push_back(task);
  }
  if (gifTasks.empty()) return log_info("No gif tasks to download");
  downloader.DownloadAssets(gifTasks);
}

void DownloadManager::OnGIFDownloaded(const std::shared_ptr<DownloadTask>& task, bool success) {
  if (!success) return log_warning("Download thumbnail failed, ID : {}", task->assetID);
  std::erase(gifTasks, task);
  log_info("{} GIF scenario download success!", task->assetID);
}

// The text is taken by value because the routine still needs it after many frames, when the
// caller's string may be gone.
Routine DownloadManager::DownloadFeatures(std::string json) {
  const std::optional<CharacterProfile> profile = profile_with_features(json);
  if (!profile) co_return CompleteDownloadFeatures(nullptr);
  // On equal times the saved profile wins: with 100 saved, an incoming 100 is dropped and 101 goes
  // on. Keeping the saved one counts as success.
  if (const CharacterProfile& own = CharacterProfile::instance();
      own.hasSavedProfile && own.lastUpdateTime >= profile->lastUpdateTime) {
    log_info("Local profile is newer, use local version. json : {}", json);
    co_return CompleteDownloadFeatures(std::make_shared<DownloadProcess>());
  }

  while (!AssetDownloader::instance().manifestReady) co_await next_frame();
  // Must follow the wait for `manifestReady`, as the choice between a task, a local asset and a
  // failure rests on the manifest.
  const std::optional<Tasks> tasks = tasks_for(*profile);
  if (!tasks) co_return CompleteDownloadFeatures(nullptr);
  if (tasks->empty()) {
    log_info("Nothing to download.");
    CharacterProfile::LoadFromJson(json);
    co_return CompleteDownloadFeatures(std::make_shared<DownloadProcess>());
  }

  const std::shared_ptr<DownloadProcess> process = AssetDownloader::instance().DownloadAssets(*tasks);
  while (process->errorCode == DownloadProcess::Init) {
    co_await next_frame();
    // Sent after the wait, so the value reached when the batch ends is still passed on before the
    // loop exits.
    HomeNative::_orvelDownloadProcess(fmt::format("{:.7G}", process->progress));
  }
  if (process->errorCode != DownloadProcess::OK) co_return CompleteDownloadFeatures(nullptr);
  log_info("All assets has been downloaded.");
  // Has to come before the completion, which reads the sex of the current profile to choose the
  // GIFs.
  CharacterProfile::LoadFromJson(json);
  CompleteDownloadFeatures(process);
}

// Each way out of `DownloadFeatures` passes through here, so the host gets its closing status on
// failure too.
void DownloadManager::CompleteDownloadFeatures(const std::shared_ptr<DownloadProcess>& process) {
  if (process) {
    process->Complete();
    DownloadGIFTasks(CharacterProfile::instance().sex);
  }
  log_info("Download complete! Notify native to continue");
  HomeNative::_orvelDownloadDataStatus(process ? "True" : "False");
}

void ManifestDownloadingWindow::start() {
  if (!AssetLoader::instance().isPackingVersion) return;
  show(true);
  // The signal is raised only for a manifest that was really updated; a check that finds nothing
  // new leaves the children shown.
  DownloadManager::instance().onManifestUpdated.connect(this, [this] { show(false); });
}

void ManifestDownloadingWindow::show(bool shown) {
  for (const Ref<Object>& child : object().children()) child->set_active(shown);
}

}  // namespace Zandory::Resources
