/*
 * Takes a thumbnail from its asset ID to the picture on screen. A local asset puts the icon
 * straight into the shared queue; any other is downloaded first. Whoever works through the queue
 * reports to `OnLoaded`, which has the subclass fill in the picture.
 */
#include "editor/thumbnails/icon.h"

#include "assets/bundle_records.h"
#include "assets/manifest/asset_downloader.h"
#include "assets/manifest/resource_manager.h"
#include "editor/scene_fields.h"

namespace Zandory::UI {

using CommonUtils::AssetManagement::AssetDownloader;

void Icon::start() {
  require(rawImage, "Raw image");
  require(iconDownloadingImage, "Thumbnail downloading image");
}

void Icon::Setup(const std::string& thumbnailID, ToggleGroup& parent, std::shared_ptr<Queue> loadQueue) {
  iconReady = false;
  iconLoadQueue = std::move(loadQueue);
  object().set_parent(parent.object());
  if (rawImage) rawImage->color = DOWNLOAD_COLOR;
  if (Resources::ResourceManager::instance().HasLocalAsset(thumbnailID)) return Load(thumbnailID);
  run(StartDownload(thumbnailID, 0));
}

void Icon::Load(const std::string& assetID) {
  show(iconDownloadingImage, false);
  iconAssetID = assetID;
  if (iconLoadQueue) iconLoadQueue->emplace_back(this);
}

void Icon::OnLoaded(LoadTask& sender, bool success) {
  // `iconReady` stays false after a failure, and the picture is left as it was.
  if (!success) return log_error("Load thumbnail failed, asset ID : {}", sender.assetID);
  iconReady = true;
  rawImage->set_enabled(true);
  UpdateIconTexture(sender);
}

Routine Icon::StartDownload(std::string assetID, float delayInSec) {
  if (delayInSec > 0) co_await seconds(delayInSec);
  iconDownloadTask = AssetDownloader::instance().DownloadAsset(assetID, 0);
  // Without a task there is no completion to wait for, so the icon is queued at once.
  if (!iconDownloadTask) co_return Load(assetID);
  iconDownloadTask->onDownloadComplete.connect(this, std::bind_front(&Icon::OnDownloaded, this));
}

void Icon::OnDownloaded(const std::shared_ptr<DownloadTask>& sender, bool success) {
  // Copied before the member is reset, as `sender` may refer to that very pointer.
  const std::string assetID = sender->assetID;
  sender->onDownloadComplete.disconnect(this);
  iconDownloadTask.reset();
  // An icon that is inactive in the scene is not retried; it is queued even though the download
  // failed.
  if (success || !object().active_in_scene()) return Load(assetID);
  run(StartDownload(assetID, RETRY_DELAY));
}

void ThumbnailLabel::UpdateIconTexture(LoadTask& task) {
  const auto asset = asset_cast<ThumbnailLabelAsset>(task.instance());
  // An asset of another type removes the whole heading, not just its text.
  if (!asset) {
    object().destroy();
    return log_error("Loaded ThumbnailLabelAsset type error, aseet ID : {}", iconAssetID);
  }
  // Only the first entry is shown.
  text->text = asset->label.empty() ? "" : asset->label.front();
  rawImage->texture = asset->sprite;
}

}  // namespace Zandory::UI
