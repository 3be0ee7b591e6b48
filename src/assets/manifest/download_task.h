#pragma once

#include <memory>

#include "assets/manifest/task.h"
#include "platform/core/routine.h"
#include "platform/storage/files.h"

namespace Zandory::CommonUtils::AssetManagement {

/// Fetches one asset into the writable folder, after those it depends on.
class DownloadTask final : public Task, public std::enable_shared_from_this<DownloadTask> {
 public:
  using DownloadCompleteEvent = Signal<const std::shared_ptr<DownloadTask>&, bool>;

  /// Seconds without new data after which a fetch has failed.
  static constexpr float DOWNLOAD_TIMEOUT = 5.0f;

  /// A placeholder, until it is given its metadata.
  explicit DownloadTask(std::string assetID) : Task(Type::Download, std::move(assetID)) {}

  /// A packed asset needs no download, so that makes the task successful at once.
  void describe(const AssetMetaData& metadata);

  int maxRetryCount = 0;
  /// Raised at the end of every try, with the task and its success.
  DownloadCompleteEvent onDownloadComplete;

  /// One try of a task that is not `processing`. If a dependency fails it ends unsuccessful,
  /// without completing.
  Routine Start() { return download(shared_from_this()); }
  /// Abandons the download and completes the task at once.
  void Stop();
  /// Changes with every `Stop`, by which those who work on the task know to leave off.
  int stops() const { return stops_; }

  void OnCompleted() override;

 private:
  class Attempt;

  static Routine download(std::shared_ptr<DownloadTask> task);
  bool Save(ByteView bytes) const;

  int stops_ = 0;
  int completions_ = 0;
  /// Held by the attempt, of this task or of one that depends on it, that is fetching the file.
  std::weak_ptr<bool> fetching_;
};

/// The state of a batch of downloads.
struct DownloadProcess {
  static constexpr int Init = 0, OK = 1, MetaDataNotExist = 1, DownloadFailed = 2;

  int errorCode = Init;
  /// From 0 to 1.
  float progress = 0;

  void Complete() {
    errorCode = OK;
    progress = 1;
  }
};

}  // namespace Zandory::CommonUtils::AssetManagement
