#pragma once

#include "editor/catalogue/item_widgets.h"
#include "editor/thumbnails/icon_container.h"
#include "platform/ui/scroll_view.h"

namespace Zandory::UI::Setup {

/// Switched on, has the widget of its item dress the avatar on the feature page.
class FeatureItemToggle final : public ThumbnailToggle {
 public:
  Ref<Characters::Character> character;
  Ref<DownLoadIconImage> _DownLoadIconImage;

 private:
  bool IsSelected() const override { return true; }
  void OnValueChanged(bool isOn) override;
};

/// The same on the clothes page. Its thumbnail is a `ClothesSuitAsset`, which names three assets to download.
class ClothesSuitToggle final : public ThumbnailToggle {
 public:
  /// The engine itself never sets it. It is cleared when the selected toggle goes.
  static std::optional<std::string>& selectedSuit();

  Ref<Characters::Character> character;
  Ref<DownLoadSuit> downLoadSuit;
  /// Asset IDs.
  std::string top, bottom, shoe;

  void OnLoaded(LoadTask& sender, bool success) override;
  float assetDownloadProgress() const override;
  bool IsAssetDownloaded() const override;

 private:
  void on_destroy() override;

  void UpdateIconTexture(LoadTask& task) override;
  void DownloadAsset() override;
  void OnAssetDownloaded(const std::shared_ptr<DownloadTask>& sender, bool success) override;
  bool IsSelected() const override;
  void OnValueChanged(bool isOn) override;

  std::vector<std::shared_ptr<DownloadTask>> tasks;
  bool allDownloadSuccess = true;
};

class FeatureItemGrid final : public IconContainer<FeatureItemToggle> {
 public:
  AssetType assetType = AssetType::haircut;
  /// Scrolls this grid while it is enabled.
  Ref<ScrollView> scroll;

  std::string thumbnailType() const override { return name_of(assetType); }

 private:
  void on_enable() override;
};

class ClothesSuitGrid final : public IconContainer<ClothesSuitToggle> {
 public:
  static constexpr char THUMBNAIL_TYPE[] = "suit";

  std::string thumbnailType() const override { return THUMBNAIL_TYPE; }
};

}  // namespace Zandory::UI::Setup
