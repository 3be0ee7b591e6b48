#pragma once

#include <string>

#include "assets/network_service.h"
#include "avatar/character.h"
#include "editor/thumbnails/thumbnail_toggle.h"

namespace Zandory::UI::Setup {

/// One entry of a catalogue page. It fetches its icon, downloads its item into the bundle folder when asked to, and
/// puts it on the avatar. The `ThumbnailToggle` on its object shows the download.
class ItemWidget : public Component {
 public:
  Ref<Picture> IconRawImage;
  /// Shown while the item is not in the bundle folder. The same object as the toggle's `downloadButton`.
  Ref<Object> DownLoadBtObj;
  /// Shown until the icon has arrived.
  Ref<Object> DownLoadBgObj;
  Ref<Object> ZudLockBtObj;
  /// Only a title-only entry has one.
  Ref<Label> titleLb;

  // The page fills these in from the entry, and then calls `StartDownImage`.
  std::string imageUrl;
  std::string assetBundleName;
  /// "iOS URL,Android URL"; empty for a title-only entry.
  std::string assetBundleUrlAll;
  /// The lowest version of the app that can use the item.
  std::string last_version;
  /// The lock type.
  std::string isZudLock;

  std::string assetBundleSaveName;
  bool isDownLoading = false;

  void StartDownImage();
  /// For the download button.
  void DownLoadAssetBunldeWith();
  /// Puts the item on, a frame later, and stores it as the part's live profile entry.
  virtual void UpdateBodyMeshWithType(AssetType currentType, const Ref<Characters::Character>& character);

  void NetWorkChange(int index);
  void GetUpdateMesh(Sex /*sex*/) {}

 protected:
  void start() override;

  /// In the bundle folder.
  std::string item_path() const;
  virtual bool is_present() const = 0;
  /// What the download is saved as.
  virtual std::string download_name() const = 0;
  /// What the item is worn as.
  virtual AssetType part() const = 0;
  /// Makes the item of a finished download, and says whether it could.
  virtual bool install() = 0;
  /// Shows the item as downloaded, or offers to try again.
  void end_download(bool success);

 private:
  void DownLoadImageResult(const ResultMap& map);
  void AssetBunldeLoadProgess(float progess);
  void AssetBunldeDownLoadResult(const ResultMap& map);

  Ref<ThumbnailToggle> _thumbnailToggle;
};

/// The widget of a part, which is one file, and of a title-only entry.
class DownLoadIconImage final : public ItemWidget {
 public:
  AssetType CurrentAssetType = AssetType::top;
  /// "1" when the item takes a colour, on the pages where only some do.
  std::string isShowColorPanel;

  /// Does nothing while the download button is shown.
  void UpdateBodyMeshWithType(AssetType currentType, const Ref<Characters::Character>& character) override;
  /// For the lock badge.
  void FeatureItemLock() const;

 private:
  /// A file cut short or replaced by an error page counts as missing, so that it is fetched again.
  bool is_present() const override;
  std::string download_name() const override { return assetBundleSaveName; }
  AssetType part() const override { return CurrentAssetType; }
  bool install() override { return true; }
};

/// The widget of a suit, which is a folder and comes as a zip archive.
class DownLoadSuit final : public ItemWidget {
 public:
  /// With lock type "2", the number of friends that opens it.
  std::string lock_status;

  /// For the lock badge.
  void SuitItemLock() const;
  /// Unpacks the archive, and shows the outcome half a second later.
  Routine UnzipSuit();

 private:
  bool is_present() const override;
  std::string download_name() const override { return assetBundleSaveName + ".zip"; }
  AssetType part() const override { return AssetType::suit; }
  bool install() override;
};

}  // namespace Zandory::UI::Setup
