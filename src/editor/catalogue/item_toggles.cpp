/*
 * Connects the catalogue's thumbnails to the avatar and runs the downloads of suits. Switching a
 * toggle on finds the page above it, shows that page's mask and has the item's widget dress the
 * character. A suit's thumbnail asset supplies three garment IDs, and presence, progress and
 * selection are then judged by those three together. Their downloads form one batch, which starts
 * in `DownloadAsset`, shrinks as tasks report and updates the display when none is left.
 */
#include "editor/catalogue/item_toggles.h"

#include "assets/bundle_records.h"
#include "assets/manifest/resource_manager.h"
#include "editor/catalogue/feature_page.h"
#include "editor/scene_fields.h"
#include "editor/top_bar.h"

namespace Zandory::UI::Setup {

using Characters::Character;

namespace {

// Counts the garments of a suit whether or not they need a download.
constexpr float garments_in_a_suit = 3;

struct SelectedSuit {
  std::optional<std::string> path;
};

Ref<Character> character_below(std::string_view anchor_name) {
  const Ref<Object> anchor = Object::find(anchor_name);
  return anchor ? anchor->first_below<Character>() : nullptr;
}

bool is_local(const std::string& id) { return Resources::ResourceManager::instance().HasLocalAsset(id); }

}  // namespace

void FeatureItemToggle::OnValueChanged(bool isOn) {
  // Comes before the early return, so switching off can fill it in too; a character once found is
  // kept.
  if (!character) character = character_below(TopBar::feature_anchor_name);
  const Ref<FeatureItemInit> page = object().first_above<FeatureItemInit>();
  if (!isOn || !page) return;
  show(page->MaskUiObject, true);
  page->ShowEyeBallOrGlassColorSelectPanel(_DownLoadIconImage->isShowColorPanel);
  _DownLoadIconImage->UpdateBodyMeshWithType(page->assetType, character);
}

void ClothesSuitToggle::OnValueChanged(bool isOn) {
  if (!character) character = character_below(TopBar::clothes_anchor_name);
  const Ref<CataloguePage> page = object().first_above<CataloguePage>();
  if (!isOn || !page) return;
  show(page->MaskUiObject, true);
  downLoadSuit->UpdateBodyMeshWithType(AssetType::suit, character);
}

std::optional<std::string>& ClothesSuitToggle::selectedSuit() { return global<SelectedSuit>().path; }

void ClothesSuitToggle::on_destroy() {
  // Another toggle that is destroyed leaves the selected path alone.
  if (selectedToggle().get() == this) selectedSuit().reset();
}

void ClothesSuitToggle::OnLoaded(LoadTask& sender, bool success) {
  ThumbnailToggle::OnLoaded(sender, success);
  // `IsSelected` is false while the IDs are empty, so the selection is shown after a load that
  // succeeded.
  if (success) show_selection();
}

void ClothesSuitToggle::UpdateIconTexture(LoadTask& task) {
  const std::shared_ptr<Asset> asset = task.instance();
  const auto suit = asset_cast<ClothesSuitAsset>(asset);
  // The wrong kind of asset leaves the IDs and the picture as they were.
  if (!suit) return log_error("Loaded asset is not ClothesSuitAsset, name : {}", asset ? asset->name : "");
  top = suit->topAssetID;
  bottom = suit->bottomAssetID;
  shoe = suit->shoeAssetID;
  rawImage->texture = suit->thumbnail;
}

bool ClothesSuitToggle::IsAssetDownloaded() const {
  if (top.empty()) return false;
  const bool has_top = is_local(top), has_bottom = is_local(bottom), has_shoe = is_local(shoe);
  log_info("top {}, bottom {}, shoe {}", has_top, has_bottom, has_shoe);
  return has_top && has_bottom && has_shoe;
}

void ClothesSuitToggle::DownloadAsset() {
  tasks.clear();
  allDownloadSuccess = true;
  for (const std::string& id : {top, bottom, shoe}) {
    // A garment that is already local gets no task.
    if (is_local(id)) continue;
    if (std::shared_ptr<DownloadTask> task = request(id)) {
      tasks.push_back(std::move(task));
    } else {
      log_error("Download clothes asset failed, asset ID : {}", id);
      // The loop goes on, so the other garments still download, but the batch ends as failed.
      allDownloadSuccess = false;
    }
  }
  // Without a task no completion will come, so the outcome is shown here: success if all was
  // local, failure if a request was refused.
  if (tasks.empty()) ResetDownloadUI(allDownloadSuccess);
}

void ClothesSuitToggle::OnAssetDownloaded(const std::shared_ptr<DownloadTask>& sender, bool success) {
  sender->onDownloadComplete.disconnect(this);
  // Compares with a copy, since `sender` may refer to an element that the erase itself moves.
  std::erase(tasks, std::shared_ptr(sender));
  allDownloadSuccess = allDownloadSuccess && success;
  if (tasks.empty()) ResetDownloadUI(allDownloadSuccess);
}

float ClothesSuitToggle::assetDownloadProgress() const {
  float missing = 0;
  // Garments without a task count as complete. With one finished and two at 0.5 and 0, 1.5 is
  // missing and the result is 1 - 1.5 / 3 = 0.5.
  for (const std::shared_ptr<DownloadTask>& task : tasks) missing += 1 - task->progress();
  return 1 - missing / garments_in_a_suit;
}

bool ClothesSuitToggle::IsSelected() const {
  const auto worn = [](AssetType part, const std::string& id) {
    const FeatureDesc* selected = CharacterProfile::instance().GetSelectedFeature(part);
    return selected && !id.empty() && selected->assetID == id;
  };
  // Changing a single garment is enough to end the selection of the suit.
  return worn(AssetType::top, top) && worn(AssetType::bottom, bottom) && worn(AssetType::shoe, shoe);
}

void FeatureItemGrid::on_enable() {
  IconContainer::on_enable();
  if (scroll) scroll->content = object().get<Panel>();
}

}  // namespace Zandory::UI::Setup
