#pragma once

#include "editor/thumbnails/icon.h"
#include "framework/singleton.h"

namespace Zandory::UI {

/// Whether the network can be reached. When it cannot, the host is asked to tell the user.
bool online_or_toast();

/// A thumbnail that can be chosen, and that downloads the asset behind it when asked to.
class ThumbnailToggle : public Icon {
 public:
  /// Seconds.
  static constexpr float MANIFEST_TIMEOUT = 3;

  /// The one that was last found on, or switched on.
  static Ref<ThumbnailToggle>& selectedToggle();

  /// Shown while the asset is not downloaded.
  Ref<Button> downloadButton;
  /// Its first child holds the picture that fills with the progress.
  Ref<Picture> statusImage;
  std::shared_ptr<Texture> downloadingSpriteBG;
  std::shared_ptr<Texture> downloadingSprite;
  std::shared_ptr<Texture> retrySprite;

  /// The thumbnail's ID without "thumbnails/".
  std::string assetID;
  bool downloadingAsset = false;

  void Setup(const std::string& thumbnailID, ToggleGroup& parent, std::shared_ptr<Queue> loadQueue) override;
  void OnLoaded(LoadTask& sender, bool success) override;

  /// From 0 to 1.
  virtual float assetDownloadProgress() const;
  virtual bool IsAssetDownloaded() const;
  /// For the download button.
  virtual void OnClick();
  void StartDownloadAsset();

  // For an item widget that does the downloading itself.
  void SetUpToggle();
  void ShowStartDownloadAsset();
  /// Exactly 1 shows the item as downloaded.
  void SetProgess(float progess);
  void HideResetDownloadUI(bool success);
  void SetReTry();

 protected:
  void start() override;
  void update() override;

  void UpdateIconTexture(LoadTask& task) override;
  virtual void UpdateDownloadProgress();
  virtual void DownloadAsset();
  /// The sender is null when there was nothing to download.
  virtual void OnAssetDownloaded(const std::shared_ptr<DownloadTask>& sender, bool success);
  virtual void ResetDownloadUI(bool success);
  virtual bool IsSelected() const = 0;
  virtual void OnValueChanged(bool isOn) = 0;

  void UpdateDownloadButton();
  /// Sets the toggle as `IsSelected` says.
  void show_selection();
  /// Has `OnAssetDownloaded` hear of the end of the asset's download; null when there is none to do.
  std::shared_ptr<DownloadTask> request(const std::string& id);

  Ref<Toggle> toggle;

 private:
  void find_progress_image();
  void show_downloading();
  void show_downloaded();

  Ref<Picture> downloadingImage;
  std::shared_ptr<DownloadTask> assetDownloadTask;
  float pingpongDeltaForOrvelBug = 0.00001f;
};

/// Asks the user to update the app.
class UpdateWindow final : public QFrame::MonoSingleton<UpdateWindow> {
 public:
  void SetVisible(bool visible);
  void OnUpdateClick();
};

}  // namespace Zandory::UI
