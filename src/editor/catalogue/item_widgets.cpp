/*
 * Takes a catalogue entry from its icon to a worn item. `StartDownImage`, called once the entry's
 * fields are set, derives the save name on which presence, download and dressing rest, then shows
 * a built-in picture or fetches the icon. The icon's arrival decides whether the download button
 * shows. `isDownLoading` keeps a second download from starting, and the result or a lost network
 * leads to `end_download`, which clears it. What differs between a single file and a zipped suit
 * sits in the virtual methods.
 */
#include "editor/catalogue/item_widgets.h"

#include "assets/bundle_files.h"
#include "assets/bundle_names.h"
#include "assets/item_download.h"
#include "assets/network_checks.h"
#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressing.h"
#include "editor/catalogue/catalogue_page.h"
#include "editor/scene_fields.h"
#include "shell/home_native.h"

namespace Zandory::UI::Setup {
namespace {

constexpr Size icon_size{128, 128};

}  // namespace

void ItemWidget::start() {
  // `DownLoadAssetBunldeWith` and `end_download` rely on this toggle, so an entry that can be
  // downloaded needs one on its object.
  _thumbnailToggle = object().get<ThumbnailToggle>();
  if (_thumbnailToggle) _thumbnailToggle->SetUpToggle();
}

std::string ItemWidget::item_path() const { return Help::GetBodyABSaveFolder() + assetBundleSaveName; }

bool DownLoadIconImage::is_present() const { return Help::IsWholeBundle(item_path()); }

bool DownLoadSuit::is_present() const { return Help::IsWholeSuit(item_path()); }

void ItemWidget::StartDownImage() {
  const bool built_in = Help::is_built_in(assetBundleName);
  const std::string url = Help::GetCurrentPlanfromAssetsBundleUrl(assetBundleUrlAll);
  // Set before the return below, so that an entry without a picture can still be put on.
  assetBundleSaveName = built_in ? assetBundleName : Help::GetItemResSaveNameWith(url, assetBundleName);
  if (!IconRawImage) return;

  if (built_in) {
    // The picture comes from the page, so a built-in entry has to sit below a `CataloguePage`.
    const Ref<CataloguePage> page = object().first_above<CataloguePage>();
    IconRawImage->texture = selected_sex() == Sex::male ? page->male_defaultIcon : page->female_defaultIcon;
    show(DownLoadBgObj, false);
    show(DownLoadBtObj, false);
    return;
  }
  IconRawImage->texture = std::make_shared<Texture>(Image(icon_size));
  // `DownLoadImageResult` turns this to white if the item is present.
  IconRawImage->color = Help::DOWNLOAD_COLOR;
  // Without a request no result comes, so both marks stay as they are.
  if (imageUrl.empty()) return;
  NetworkService::ImageDownLoad(imageUrl, {}, {this, std::bind_front(&ItemWidget::DownLoadImageResult, this)},
                                IconRawImage->texture, Help::GetBodyABSaveFolder());
}

void ItemWidget::DownLoadImageResult(const ResultMap& map) {
  if (text_field(map, ZandoryInterface::REQUESTRS) != "1") return log_error("{}: {}", imageUrl, write_json(map));
  // With an empty save name, `item_path` would be the bundle folder itself.
  const bool present = !assetBundleSaveName.empty() && is_present();
  show(DownLoadBtObj, !present);
  show(DownLoadBgObj, false);
  if (present) IconRawImage->color = white;
}

void ItemWidget::DownLoadAssetBunldeWith() {
  // Presence is decided when the icon arrives, so a press does nothing while the backdrop still
  // shows.
  if (Help::ShowResVersionNotMatch(last_version) == 1 || (DownLoadBgObj && DownLoadBgObj->active())) return;
  if (!online_or_toast() || isDownLoading) return;
  if (assetBundleSaveName.empty()) return log_fault("The catalogue item \"{}\" names no bundle", assetBundleName);

  isDownLoading = true;  // First, since the result may come at once.
  _thumbnailToggle->ShowStartDownloadAsset();
  _thumbnailToggle->SetProgess(0);
  // Connected for one download at a time; `end_download` disconnects it on success and failure
  // alike.
  NetWorkCheck::netWorkCheckDelegate().connect(this, std::bind_front(&ItemWidget::NetWorkChange, this));
  // Saved under `download_name`: a part arrives as the finished item, a suit as an archive that
  // `install` turns into the folder at `item_path`.
  DownLoadAssetTypeBundle::instance().StartDownLoadAssetTyptBundle(
      Help::GetCurrentPlanfromAssetsBundleUrl(assetBundleUrlAll),
      {this, std::bind_front(&ItemWidget::AssetBunldeDownLoadResult, this)},
      {this, std::bind_front(&ItemWidget::AssetBunldeLoadProgess, this)}, download_name(), {assetBundleName, part()});
}

void ItemWidget::AssetBunldeLoadProgess(float progess) {
  // The last byte does not yet make the item present; only the result may show it as downloaded.
  if (progess < 1) _thumbnailToggle->SetProgess(progess);
}

void ItemWidget::AssetBunldeDownLoadResult(const ResultMap& map) {
  // The transfer alone is not enough for a suit, whose archive must also unpack.
  if (text_field(map, Help::RESULT) == Help::SUCCES) return end_download(install());
  // For a part the download and the item are the same file, so a broken remainder is deleted
  // before a retry is offered.
  if (is_file(Help::GetBodyABSaveFolder() + download_name())) {
    log_error("删除坏的资源文件");
    Help::DelAssetBundleWithSaveName(download_name());
  }
  end_download(false);
}

void ItemWidget::NetWorkChange(int index) {
  log_error("{} NetWorkChange {}", assetBundleName, index);
  // Index 0 alone ends the download; other values are only logged.
  if (index != 0) return;
  end_download(false);
  NetworkService::CancalRequest();
}

void ItemWidget::end_download(bool success) {
  isDownLoading = false;
  NetWorkCheck::netWorkCheckDelegate().disconnect(this);
  if (!success) return _thumbnailToggle->SetReTry();
  _thumbnailToggle->SetProgess(1);
}

void ItemWidget::UpdateBodyMeshWithType(AssetType currentType, const Ref<Characters::Character>& character) {
  BodyTypeData request = BodyTypeData::of(character, selected_sex(), currentType, assetBundleName);
  request._assetBundleSaveName = assetBundleSaveName;
  run(Help::StartAssembleCharacter(std::move(request)));
  // Stored as three fields split by commas: the two platform URLs and the bundle name.
  Help::SaveInitAssets(assetBundleUrlAll + "," + assetBundleName, name_of(selected_sex()), currentType);
}

void DownLoadIconImage::UpdateBodyMeshWithType(AssetType currentType, const Ref<Characters::Character>& character) {
  // A widget without a download button counts as ready.
  if (!DownLoadBtObj || !DownLoadBtObj->active()) ItemWidget::UpdateBodyMeshWithType(currentType, character);
}

void DownLoadIconImage::FeatureItemLock() const {
  log_error("FeatureItemLock {}", assetBundleName);
  HomeNative::_orvelFeatureItemLockToNative(name_of(CurrentAssetType), "1");
}

void DownLoadSuit::SuitItemLock() const {
  log_error("SuitItemLock {}", assetBundleName);
  // A suit passes its own lock type, where a part sends a fixed "1".
  HomeNative::_orvelFeatureItemLockToNative(name_of(AssetType::suit), isZudLock);
}

bool DownLoadSuit::install() {
  const bool unpacked = Help::Unzip(Help::GetBodyABSaveFolder() + download_name(), item_path()) == 1;
  // The archive goes whether or not it could be unpacked, so a retry starts from a new download.
  Help::DelAssetBundleWithSaveName(download_name());
  return unpacked;
}

Routine DownLoadSuit::UnzipSuit() {
  const bool unpacked = install();
  co_await seconds(0.5f);
  end_download(unpacked);
}

}  // namespace Zandory::UI::Setup
