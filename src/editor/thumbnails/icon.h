#pragma once

#include <deque>
#include <memory>
#include <string>

#include "assets/manifest/download_task.h"
#include "assets/manifest/load_task.h"
#include "platform/ui/controls.h"
#include "shell/help.h"

namespace Zandory::UI {

using CommonUtils::AssetManagement::DownloadTask;
using CommonUtils::AssetManagement::LoadTask;

/// A thumbnail from the local asset table, which it downloads first if it has to. Its grid does the loading.
class Icon : public Component {
 public:
  using Queue = std::deque<Ref<Icon>>;

  /// Seconds before a failed download is tried again.
  static constexpr float RETRY_DELAY = 3;
  static constexpr Color DOWNLOAD_COLOR = Help::DOWNLOAD_COLOR;

  Ref<Picture> rawImage;
  /// Shown while the thumbnail downloads.
  Ref<Picture> iconDownloadingImage;

  std::string iconAssetID;
  bool iconReady = false;

  /// Moves below the group's object, and joins the queue as soon as the thumbnail is at hand.
  virtual void Setup(const std::string& thumbnailID, ToggleGroup& parent, std::shared_ptr<Queue> loadQueue);
  virtual void Load(const std::string& assetID);
  virtual void OnLoaded(LoadTask& sender, bool success);

 protected:
  void start() override;

  virtual void UpdateIconTexture(LoadTask& task) = 0;
  virtual Routine StartDownload(std::string assetID, float delayInSec);
  virtual void OnDownloaded(const std::shared_ptr<DownloadTask>& sender, bool success);

 private:
  std::shared_ptr<DownloadTask> iconDownloadTask;
  std::shared_ptr<Queue> iconLoadQueue;
};

/// A heading among the thumbnails, from a `ThumbnailLabelAsset`.
class ThumbnailLabel final : public Icon {
 public:
  Ref<Label> text;

 private:
  void UpdateIconTexture(LoadTask& task) override;
};

}  // namespace Zandory::UI
