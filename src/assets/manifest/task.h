#pragma once

#include <optional>
#include <string>

#include "assets/manifest/asset_manifest.h"
#include "platform/core/signal.h"

namespace Zandory::CommonUtils::AssetManagement {

/// The loading or downloading of one asset. A task is shared by count among those who wait for it.
class Task {
 public:
  enum class Type { Load, Download };
  using OnProgressUpdate = Signal<float>;

  virtual ~Task() = default;

  const Type type;
  const std::string assetID;
  /// Absent only from a download that was asked for before the server's manifest came.
  std::optional<AssetMetaData> assetMetaData;
  bool success = false;
  bool processing = false;
  OnProgressUpdate onProgressUpdate;

  /// From 0 to 1.
  float progress() const { return progress_; }

  void set_progress(float progress) {
    progress_ = progress;
    onProgressUpdate.raise(progress);
  }

  virtual void OnCompleted() {
    processing = false;
    onProgressUpdate.disconnect_all();
  }

 protected:
  Task(Type type, std::string assetID) : type(type), assetID(std::move(assetID)) {}

 private:
  float progress_ = 0;
};

}  // namespace Zandory::CommonUtils::AssetManagement
