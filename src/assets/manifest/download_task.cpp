/*
 * Runs one try at downloading an asset: first its direct dependencies one after another, then its
 * own file, each with retries. The routines are resumed frame by frame and may outlive the try
 * they belong to, so a count of completions serves as its identity: once the count moves, the old
 * try leaves off at its next check. A weak claim on each file keeps two tries from fetching it at
 * the same time.
 */
#include "assets/manifest/download_task.h"

#include "assets/manifest/asset_downloader.h"
#include "assets/manifest/asset_loader.h"
#include "framework/file_utility.h"
#include "platform/core/clock.h"
#include "platform/net/http.h"

namespace Zandory::CommonUtils::AssetManagement {

/// One try at a task and its dependencies. The task is `processing` while it lasts, however its routine ends.
class DownloadTask::Attempt {
 public:
  // `task_` is declared before `completions_`, so it is already set when the count is read through
  // it.
  explicit Attempt(std::shared_ptr<DownloadTask> task) : task_(std::move(task)), completions_(task_->completions_) {
    task_->processing = true;
  }
  Attempt(const Attempt&) = delete;
  // After a completion the flag may belong to a newer try, so only a try that ended without one
  // clears it.
  ~Attempt() {
    if (!over()) task_->processing = false;
  }

  Routine download();

 private:
  /// Whether the task has been completed, by this try or by `Stop`.
  bool over() const { return task_->completions_ != completions_; }

  /// Fetches and saves the file of the task itself or of a dependency, and completes that.
  Routine download_file(std::shared_ptr<DownloadTask> file);
  /// Leaves the reply in `reply_`, unfinished if it fell silent.
  Routine fetch(std::shared_ptr<DownloadTask> file);
  void report(DownloadTask& file, float progress) const;

  std::shared_ptr<DownloadTask> task_;
  // The task's count when this try began. If it was 3 and `Stop` makes it 4, this try is over.
  int completions_;
  std::shared_ptr<const HttpResponse> reply_;
  // The weight of the task and its dependencies together, and below it the weight of the
  // dependencies already fetched.
  double total_ = 0;
  double finished_ = 0;
};

Routine DownloadTask::Attempt::download() {
  std::vector<std::shared_ptr<DownloadTask>> needed;
  total_ = task_->assetMetaData->weight();
  for (const std::string& id : task_->assetMetaData->dependencies) {
    const std::shared_ptr<DownloadTask> dependency = AssetDownloader::instance().GetDownloadTask(id);
    // A dependency without a download task is passed over, and so is the task itself. All weights
    // are summed before the first fetch, so the total stays fixed while progress is reported.
    if (!dependency || dependency == task_) continue;
    total_ += dependency->assetMetaData->weight();
    needed.push_back(dependency);
  }

  for (const std::shared_ptr<DownloadTask>& dependency : needed) {
    co_await download_file(dependency);
    if (over()) co_return;
    if (!dependency->success) co_return log_error("Download dependent asset failed : {}", dependency->assetID);
    finished_ += dependency->assetMetaData->weight();
  }
  co_await download_file(task_);
  if (!task_->success) log_error("Download main asset failed : {}", task_->assetID);
}

Routine DownloadTask::Attempt::download_file(std::shared_ptr<DownloadTask> file) {
  while (!file->fetching_.expired() && !over()) co_await next_frame();  // Two tasks may need the same file.
  if (file->success || over()) co_return;
  // The claim lives in this routine's frame, so it lapses however the routine ends. Nothing
  // suspends between the wait above and this point, so two waiting tries cannot both take the
  // file.
  const auto claim = std::make_shared<bool>();
  file->fetching_ = claim;

  // `over` watches only the main task; this count also notices when a dependency is stopped or
  // completed by itself.
  const int file_completions = file->completions_;
  // `maxRetryCount` counts fetches, not repeats: 3 gives three fetches, and 0 still gives one. The
  // main task's limit holds for its dependencies too.
  for (int retries = 1;; ++retries) {
    co_await fetch(file);
    if (over() || file->completions_ != file_completions) co_return;
    if (reply_->ok()) {
      log_info("Download {} completed", file->assetID);
      // A file that cannot be saved ends the loop as a failure and is not fetched again.
      file->success = file->Save(reply_->body);
      break;
    }
    report(*file, 0);
    log_warning("Asset download failed : {}", reply_->done() ? reply_->error : "timeout");
    reply_ = nullptr;
    if (retries >= task_->maxRetryCount) {
      log_error("Download asset failed, asset ID : {}", file->assetID);
      break;
    }
    log_info("Wait and retry, retry count : {}", retries);
    co_await seconds(AssetDownloader::DOWNLOAD_RETRY_DELAY);
    if (over()) co_return;
  }
  report(*file, file->success ? 1 : 0);
  file->OnCompleted();
}

Routine DownloadTask::Attempt::fetch(std::shared_ptr<DownloadTask> file) {
  reply_ = http().fetch({.url = file->assetMetaData->downloadURL});
  std::int64_t received = 0;
  double last_heard = engine_clock().time();
  while (!reply_->done() && !over()) {
    // Only new bytes move the time, so a slow but steady download goes on. With the last data at
    // 13 s, the fetch is given up at 18 s.
    if (std::exchange(received, reply_->received) != reply_->received) last_heard = engine_clock().time();
    if (engine_clock().reached(last_heard + DOWNLOAD_TIMEOUT)) co_return log_warning("Download timeout");
    // The body of an error reply must not move the progress.
    report(*file, reply_->good_status() ? reply_->progress() : 0);
    co_await next_frame();
  }
}

void DownloadTask::Attempt::report(DownloadTask& file, float progress) const {
  if (&file != task_.get()) file.set_progress(progress);
  // With a dependency of weight 100 done and a main file of weight 300 half fetched, this gives
  // (100 + 150) / 400 = 0.625.
  task_->set_progress(static_cast<float>((finished_ + progress * file.assetMetaData->weight()) / total_));
}

void DownloadTask::describe(const AssetMetaData& metadata) {
  assetMetaData = metadata;
  if (metadata.location != AssetLocation::PackedAsset) return;
  log_warning("{} is a packed asset and needs no download", assetID);
  success = true;
  set_progress(1);
}

Routine DownloadTask::download(std::shared_ptr<DownloadTask> task) {
  log_info("Start downloading asset : {}", task->assetID);
  if (task->success) {
    log_info("{} has already been downloaded", task->assetID);
    co_return task->OnCompleted();
  }
  // Without metadata there is no URL to fetch, so the task completes with `success` still false.
  if (!task->assetMetaData) co_return task->OnCompleted();
  Attempt attempt(task);
  co_await attempt.download();
}

void DownloadTask::Stop() {
  ++stops_;
  OnCompleted();
}

void DownloadTask::OnCompleted() {
  // Counted before the listeners run, so that running tries are already over if a listener starts
  // a new one. Dropping the claim lets that one take the file without waiting for the old routine.
  ++completions_;
  fetching_.reset();
  Task::OnCompleted();
  onDownloadComplete.raise(shared_from_this(), success);
}

bool DownloadTask::Save(ByteView bytes) const {
  try {
    return FileUtility::WriteBytes(AssetLoader::path_of(assetID, AssetLocation::Downloaded), bytes);
  } catch (const std::invalid_argument& error) {
    log_fault("{} is not saved: {}", assetID, error.what());
    return false;
  }
}

}  // namespace Zandory::CommonUtils::AssetManagement
