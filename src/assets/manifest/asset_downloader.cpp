/*
 * Works out which assets the device lacks and fetches them in routines that wait frame by frame.
 * `DownloadManifestsAsync` has to come through first: it fetches the version record, then takes
 * either a new manifest or the saved list of what is missing, and turns the entries into tasks.
 * Setting `manifestReady` then releases the routines that wait for it. The tasks live in the
 * global `Downloads` by asset ID: `allDownloadTasks` holds what is to be fetched, `pendingTasks`
 * what was asked for before the manifest came. A success moves the asset into the loader's table.
 */
#include "assets/manifest/asset_downloader.h"

#include "assets/manifest/asset_loader.h"
#include "framework/json_records.h"
#include "platform/core/clock.h"
#include "platform/net/http.h"

namespace Zandory::CommonUtils::AssetManagement {
namespace {

using TasksByID = std::map<std::string, std::shared_ptr<DownloadTask>>;

struct Downloads : Tracked {
  std::string server;
  AssetDownloadManifest assetDownloadManifest;
  TasksByID pendingTasks;
  TasksByID allDownloadTasks;
};

Downloads& downloads() { return global<Downloads>(); }

std::shared_ptr<DownloadTask> task_in(const TasksByID& tasks, const std::string& assetID) {
  const auto found = tasks.find(assetID);
  return found == tasks.end() ? nullptr : found->second;
}

double weight_of(const Task& task) { return task.assetMetaData ? task.assetMetaData->weight() : 1; }

// Either a build number other than 0 or a manifest address is enough.
bool usable(const Version& version) { return version.buildVersion != 0 || !version.manifestDownloadURL.empty(); }
// `adopt` reads the asset list without a test of its own, so a manifest that lacks it must not get
// past here.
bool usable(const AssetManifest& manifest) { return manifest.assetMetas.has_value(); }

/// Fetches `url` until it gives a usable record.
template <class Record>
Routine fetch_record(std::string url, Record* record, std::string warning) {
  const HttpRequest request{.url = url};
  for (;;) {
    const std::shared_ptr<const HttpResponse> reply = http().fetch(request);
    while (!reply->done()) co_await next_frame();
    try {
      // A failed reply leaves the record as the caller made it, and text that cannot be parsed
      // throws before the assignment. In both cases the loop pauses and asks again, with no limit
      // on the tries.
      if (reply->ok()) *record = parse_record<Record>(text_of(reply->body));
      if (usable(*record)) co_return;
    } catch (const JsonError& error) {
      log_fault("{} cannot be read: {}", url, error.what());
    }
    log_warning("{}", warning);
    co_await seconds(AssetDownloader::DOWNLOAD_RETRY_DELAY);
  }
}

}  // namespace

std::string& AssetDownloader::ONLINE_CDN_SERVER() { return downloads().server; }

std::string AssetDownloader::ASSET_ONLINE_SERVER() {
  const std::string& server = ONLINE_CDN_SERVER();
  // A server set as "X" or as "X/" gives "X/zandory/1.0/Android/" in both cases.
  return server + (server.ends_with('/') ? "" : "/") + "zandory/" + ASSET_SUFFIX;
}

Routine AssetDownloader::DownloadManifestsAsync() {
  if (ONLINE_CDN_SERVER().empty()) co_return log_fault("The asset manifest cannot be fetched: asset_server is not set");
  AssetLoader::instance().Init();  // Or the manifest saved below would forget what is here already.

  log_info("[Version Check] Start get lastest version, URL : {}", LATEST_VERSION_URL());
  Version latest;
  Routine fetch_version =
      fetch_record(LATEST_VERSION_URL(), &latest, "Download version number failed, wait and retry...");
  co_await fetch_version;

  const std::optional<AssetManifest>& local = AssetLoader::instance().localAssetManifest;
  // Any difference counts, so a server that goes back to a lower version number also brings a new
  // manifest.
  const bool updated = !local || local->version != latest.buildVersion;
  if (updated) {
    const std::string& url = latest.manifestDownloadURL;
    log_info("[Manifest] Start downloading latest asset manifest, version : {}, URL : {}", latest.buildVersion, url);
    AssetManifest manifest;
    Routine fetch_manifest = fetch_record(url, &manifest, "Download manifest " + url + " failed, wait and retry...");
    co_await fetch_manifest;
    log_info("Asset manifest download complete.");
    adopt(manifest);
  } else {
    log_info("Local manifest is latest version.");
    // The version is current, but an earlier run may have ended before all its assets arrived. The
    // saved list supplies those.
    downloads().assetDownloadManifest = AssetDownloadManifest::Load();
    add_tasks(downloads().assetDownloadManifest.assetMetas);
  }
  // This follows the making of the tasks, because a released routine looks its asset up at once.
  // It precedes the signal, so that a handler calling `DownloadAsset` gets a listed task and not a
  // placeholder.
  manifestReady = true;
  onManifestDownloaded.raise(updated);
}

void AssetDownloader::adopt(const AssetManifest& manifest) {
  add_tasks(*manifest.assetMetas);
  // The new version must not be on record without the list of what it lacks, or a later run would never fetch that.
  if (!save_download_manifest()) return;

  AssetLoader& loader = AssetLoader::instance();
  const std::string older = loader.assetManifestExtraInfo();
  // The asset entries are left out here, since `save_manifest` writes them from `localAssets`.
  loader.localAssetManifest = AssetManifest{
      .version = manifest.version,
      .extraInfo = onUpdateManifestExtra ? onUpdateManifestExtra(older, manifest.extraInfo) : manifest.extraInfo};
  loader.save_manifest();
}

void AssetDownloader::add_tasks(const std::vector<AssetMetaData>& assets) {
  for (const AssetMetaData& asset : assets) {
    // The ID alone decides. After a run that was cut off between the two saves, this also drops
    // the asset that both files list.
    if (AssetLoader::instance().localAssets.contains(asset.ID)) continue;
    // A placeholder handed out earlier is described in place, so the caller who holds it has the
    // real task from then on.
    std::shared_ptr<DownloadTask> task = task_in(downloads().pendingTasks, asset.ID);
    if (!task) task = GetDownloadTask(asset.ID);
    if (!task) task = new_task(asset.ID);
    task->describe(asset);
    DictionaryExtention::Update(downloads().allDownloadTasks, asset.ID, task);
  }
}

std::shared_ptr<DownloadTask> AssetDownloader::new_task(const std::string& assetID) {
  auto task = std::make_shared<DownloadTask>(assetID);
  // The tasks outlive a downloader that goes with its scene.
  task->onDownloadComplete.connect(
      downloads(), [](const auto& ended, bool success) { instance().OnAssetDownloaded(ended, success); });
  return task;
}

void AssetDownloader::OnAssetDownloaded(const std::shared_ptr<DownloadTask>& task, bool success) {
  // A failed task stays in `allDownloadTasks`, and so in the saved list, where it can be asked for
  // again.
  if (!success) return;
  downloads().pendingTasks.erase(task->assetID);
  downloads().allDownloadTasks.erase(task->assetID);
  // In this order, a run that is cut off between the two files has the asset in both rather than in neither.
  AssetLoader& loader = AssetLoader::instance();
  DictionaryExtention::Update(loader.localAssets, task->assetID, *task->assetMetaData);
  if (loader.save_manifest()) save_download_manifest();
}

bool AssetDownloader::save_download_manifest() const {
  downloads().assetDownloadManifest.assetMetas = GetDownloadAssets();
  return downloads().assetDownloadManifest.Save();
}

std::shared_ptr<DownloadTask> AssetDownloader::DownloadAsset(const std::string& assetID, float timeout) {
  // Callers who ask for the same asset early share one placeholder, and the timeout of the first
  // call stands.
  if (auto pending = task_in(downloads().pendingTasks, assetID)) return pending;
  if (!manifestReady) {
    auto placeholder = downloads().pendingTasks[assetID] = new_task(assetID);
    if (timeout > 0) run(await_manifest(placeholder, timeout));
    return placeholder;
  }
  std::shared_ptr<DownloadTask> task = GetDownloadTask(assetID);
  if (task) {
    run(DownloadAssetAsync(task));
  } else {
    log_warning("Asset doesn't exsit in download task list, asset ID : {}", assetID);
  }
  return task;
}

Routine AssetDownloader::await_manifest(std::shared_ptr<DownloadTask> placeholder, float timeout) {
  const double deadline = engine_clock().time() + timeout;
  // A ready manifest is not enough: if it does not list the ID, the placeholder gets no metadata
  // and the wait runs on to the deadline.
  const auto described = [&] { return manifestReady && placeholder->assetMetaData; };
  while (!described() && !engine_clock().reached(deadline)) co_await next_frame();

  // Once it is out of the map, `add_tasks` cannot find the placeholder, so a manifest that comes
  // after the deadline makes a fresh task for the asset.
  downloads().pendingTasks.erase(placeholder->assetID);
  if (!described() || placeholder->success) {
    placeholder->OnCompleted();
    co_return placeholder->onDownloadComplete.disconnect_all();
  }
  co_await DownloadAssetAsync(placeholder);
}

Routine AssetDownloader::DownloadPendingTasks() {
  while (!manifestReady) co_await next_frame();
  for (TasksByID& pending = downloads().pendingTasks; !pending.empty();) {
    // The task is taken out before the waits below, because a finished download erases entries
    // from this map and no iterator may be held meanwhile.
    const std::shared_ptr<DownloadTask> task = pending.extract(pending.begin()).mapped();
    if (!task->assetMetaData) {
      const std::shared_ptr<DownloadTask> listed = GetDownloadTask(task->assetID);
      if (!listed) {
        log_error("Asset meta is not found in download tasks! asset ID : {}", task->assetID);
        continue;
      }
      // A placeholder made after `add_tasks` had run was never described, so it takes the metadata
      // of the listed task.
      task->describe(*listed->assetMetaData);
    }
    if (task->success) task->OnCompleted();
    co_await DownloadAssetAsync(task);
    while (task->processing) co_await next_frame();
  }
}

Routine AssetDownloader::DownloadAssetAsync(std::shared_ptr<DownloadTask> task) {
  // A count that has changed since this point means that the task was stopped, which ends the
  // tries without an error.
  const int stops = task->stops();
  for (std::int64_t tries = 1; !task->processing && !task->success && task->stops() == stops; ++tries) {
    co_await task->Start();
    if (task->success || task->stops() != stops) co_return;
    // With a `maxRetryCount` of 2, failures 1 and 2 are followed by a pause and failure 3 ends the
    // routine, so there are three starts in all.
    if (tries > task->maxRetryCount) co_return log_error("Download {} failed.", task->assetID);
    log_warning("Download {} failed, wait and retry, retry count : {}", task->assetID, tries);
    co_await seconds(DOWNLOAD_RETRY_DELAY);
  }
}

std::shared_ptr<DownloadProcess> AssetDownloader::DownloadAssets(Tasks tasks) {
  auto process = std::make_shared<DownloadProcess>();
  run(download_batch(std::move(tasks), process));
  return process;
}

Routine AssetDownloader::download_batch(Tasks tasks, std::shared_ptr<DownloadProcess> process) {
  while (!manifestReady) co_await next_frame();
  log_info("Start downloading assets, asset count : {}", tasks.size());
  double total = 0;
  for (const auto& task : tasks) total += weight_of(*task);

  double finished = 0;
  for (const auto& task : tasks) {
    // The task may be running for someone else already.
    for (const RunningRoutine own = run(DownloadAssetAsync(task)); own || task->processing;) {
      // With weights 3 and 1 and the second task half done, this gives (3 + 0.5) / 4 = 0.875.
      process->progress = static_cast<float>((finished + weight_of(*task) * task->progress()) / total);
      co_await next_frame();
    }
    if (!task->success) {
      process->errorCode = DownloadProcess::DownloadFailed;
      co_return log_error("Download asset failed.");
    }
    finished += weight_of(*task);
  }
  process->Complete();
  log_info("Download assets complete.");
}

std::shared_ptr<DownloadTask> AssetDownloader::GetDownloadTask(const std::string& assetID) const {
  return task_in(downloads().allDownloadTasks, assetID);
}

AssetDownloader::Tasks AssetDownloader::GetDownloadTasks() const {
  Tasks tasks;
  for (const auto& [id, task] : downloads().allDownloadTasks) tasks.push_back(task);
  return tasks;
}

std::vector<AssetMetaData> AssetDownloader::GetDownloadAssets() const {
  std::vector<AssetMetaData> assets;
  // The metadata is there because `add_tasks` describes a task before listing it.
  for (const auto& [id, task] : downloads().allDownloadTasks) assets.push_back(*task->assetMetaData);
  return assets;
}

}  // namespace Zandory::CommonUtils::AssetManagement
