/*
 * Runs a thumbnail's life as a toggle: setup, the arrival of its image, and the download of the
 * asset behind it. Setup derives the asset's ID and wires the toggle; OnLoaded then decides
 * between the downloaded look, a download already under way and the status picture. A click leads
 * through StartDownloadAsset to a task whose end comes back to OnAssetDownloaded, which resets the
 * pictures. While downloadingAsset is set, update copies the task's progress into the fill.
 */
#include "editor/thumbnails/thumbnail_toggle.h"

#include "assets/manifest/asset_downloader.h"
#include "assets/manifest/asset_loader.h"
#include "assets/manifest/resource_manager.h"
#include "editor/scene_fields.h"
#include "shell/home_native.h"

namespace Zandory::UI {

using namespace CommonUtils::AssetManagement;
using Resources::ResourceManager;

namespace {

// One slot shared by all toggles, whatever their group.
struct Selection {
  Ref<ThumbnailToggle> toggle;
};

}  // namespace

bool online_or_toast() {
  if (Help::checkNetworkReachability()) return true;
  log_info("[TIP] Network disconnected");
  HomeNative::_toast("Network disconnected.Check your network.");
  return false;
}

Ref<ThumbnailToggle>& ThumbnailToggle::selectedToggle() { return global<Selection>().toggle; }

void ThumbnailToggle::start() {
  Icon::start();
  require(downloadButton, "Download button");
  require(statusImage, "Status image");
  require(downloadingSpriteBG, "Downloading sprite");
  require(retrySprite, "Update sprite");
}

void ThumbnailToggle::update() {
  if (downloadingAsset) UpdateDownloadProgress();
}

void ThumbnailToggle::Setup(const std::string& thumbnailID, ToggleGroup& parent, std::shared_ptr<Queue> loadQueue) {
  Icon::Setup(thumbnailID, parent, std::move(loadQueue));
  // Cut by length alone, so "thumbnails/hat" gives "hat". The min keeps substr from throwing on an
  // ID shorter than the prefix, which gives an empty asset ID instead.
  assetID = thumbnailID.substr(std::min(thumbnailID.size(), ResourceManager::THUMBNAIL_PREFIX.size()));
  toggle = object().get<Toggle>();
  require(toggle, "Toggle");
  require(rawImage, "Feature image");
  find_progress_image();
  show(downloadingImage, false);

  // Without a local thumbnail the status picture stays hidden until OnLoaded reports success and
  // UpdateDownloadButton chooses what to show.
  if (!ResourceManager::instance().HasLocalAsset(thumbnailID)) {
    show(statusImage, false);
  } else if (IsAssetDownloaded()) {
    show_downloaded();
  }
  if (!toggle) return;
  toggle->group = parent;
  // Comes before SetUpToggle, so on a first setup the initial state is set before OnValueChanged
  // is connected.
  show_selection();
  SetUpToggle();
}

void ThumbnailToggle::SetUpToggle() {
  toggle = object().get<Toggle>();
  if (toggle->on()) selectedToggle() = this;
  // Setup can run again on the same toggle; without this, one change would then call
  // OnValueChanged several times.
  toggle->changed.disconnect(this);
  toggle->changed.connect(this, [this](bool on) { OnValueChanged(on); });
}

void ThumbnailToggle::show_selection() {
  toggle->set_on(IsSelected());
  if (toggle->on()) selectedToggle() = this;
}

void ThumbnailToggle::OnLoaded(LoadTask& sender, bool success) {
  Icon::OnLoaded(sender, success);
  if (success) UpdateDownloadButton();
}

void ThumbnailToggle::UpdateIconTexture(LoadTask& task) { rawImage->texture = asset_cast<Texture>(task.instance()); }

void ThumbnailToggle::UpdateDownloadButton() {
  if (IsAssetDownloaded()) return show_downloaded();
  const std::shared_ptr<DownloadTask> task = AssetDownloader::instance().GetDownloadTask(assetID);
  // The asset may already be on its way, so the toggle goes straight to its downloading state
  // without a click.
  if (task && task->processing) return StartDownloadAsset();
  show(statusImage, true);
}

bool ThumbnailToggle::IsAssetDownloaded() const { return AssetLoader::instance().GetLocalAssetMetaData(assetID); }

void ThumbnailToggle::OnClick() {
  if (!iconReady) return log_info("Thumbnail is not ready, click event blocked");
  const AssetLoader& loader = AssetLoader::instance();
  const AssetMetaData* thumbnail = loader.GetLocalAssetMetaData(iconAssetID);
  // A thumbnail from a newer manifest than the loader's needs a newer app: with the loader at 3
  // and the thumbnail at 5 the update window opens, while equal versions go on to the download.
  if (thumbnail && loader.assetManifestVersion() < thumbnail->version) return UpdateWindow::instance().SetVisible(true);
  if (online_or_toast()) StartDownloadAsset();
}

void ThumbnailToggle::StartDownloadAsset() {
  // A second call during a download ends here. ResetDownloadUI clears the flag, which lets a
  // failed download be tried again.
  if (std::exchange(downloadingAsset, true)) return;
  show_downloading();
  // The sign flips at each start, so the picture moves by -0.00001, then by +0.00001, and does not
  // drift however often a download is started.
  pingpongDeltaForOrvelBug = -pingpongDeltaForOrvelBug;
  downloadingImage->panel().position.y += pingpongDeltaForOrvelBug;
  DownloadAsset();
}

std::shared_ptr<DownloadTask> ThumbnailToggle::request(const std::string& id) {
  std::shared_ptr<DownloadTask> task = AssetDownloader::instance().DownloadAsset(id, MANIFEST_TIMEOUT);
  if (task) task->onDownloadComplete.connect(this, std::bind_front(&ThumbnailToggle::OnAssetDownloaded, this));
  return task;
}

void ThumbnailToggle::DownloadAsset() {
  assetDownloadTask = request(assetID);
  // No task means there is nothing to fetch, so the end is reported at once, as a success.
  if (!assetDownloadTask) OnAssetDownloaded(nullptr, true);
}

void ThumbnailToggle::OnAssetDownloaded(const std::shared_ptr<DownloadTask>&, bool success) {
  // The member is emptied while the local copy keeps the task alive for the disconnect. When there
  // was no task, this step is skipped.
  if (const auto task = std::exchange(assetDownloadTask, nullptr)) task->onDownloadComplete.disconnect(this);
  ResetDownloadUI(success);
}

float ThumbnailToggle::assetDownloadProgress() const { return assetDownloadTask ? assetDownloadTask->progress() : 0; }

void ThumbnailToggle::UpdateDownloadProgress() { downloadingImage->fill = assetDownloadProgress(); }

void ThumbnailToggle::ResetDownloadUI(bool success) {
  // Cleared before the pictures change, so update no longer writes progress into them.
  downloadingAsset = false;
  HideResetDownloadUI(success);
}

void ThumbnailToggle::HideResetDownloadUI(bool success) {
  show(downloadingImage, false);
  statusImage->fill = 1;
  if (success) return show_downloaded();
  // After a failure the download button is left as it is, and the retry picture takes the place of
  // the downloading one.
  rawImage->color = DOWNLOAD_COLOR;
  statusImage->texture = retrySprite;
}

void ThumbnailToggle::ShowStartDownloadAsset() {
  find_progress_image();
  downloadingImage->texture = downloadingSprite;
  show_downloading();
}

void ThumbnailToggle::SetProgess(float progess) {
  if (downloadingImage) downloadingImage->fill = progess;
  // The comparison is exact: 0.99 only moves the fill, and the progress picture stays until 1
  // arrives.
  if (progess == 1) HideResetDownloadUI(true);
}

void ThumbnailToggle::SetReTry() {
  show(downloadingImage, false);
  statusImage->fill = 0;
  statusImage->texture = retrySprite;
}

void ThumbnailToggle::find_progress_image() {
  const Ref<Object> holder = statusImage ? statusImage->object().child(0) : nullptr;
  downloadingImage = holder ? holder->get<Picture>() : nullptr;
  require(downloadingImage, "Downloading image");
}

void ThumbnailToggle::show_downloading() {
  statusImage->texture = downloadingSpriteBG;
  statusImage->fill = 1;
  show(downloadingImage, true);
}

void ThumbnailToggle::show_downloaded() {
  rawImage->color = white;
  show(downloadButton, false);
}

void UpdateWindow::SetVisible(bool visible) {
  object().set_active(visible);
  for (const Ref<Object>& child : object().children()) show(child, visible);
}

void UpdateWindow::OnUpdateClick() {
  log_info("OnUpdateClick invoked!");
  SetVisible(false);
  HomeNative::_orvelDialogCallback("Go2AppStore");
}

}  // namespace Zandory::UI
