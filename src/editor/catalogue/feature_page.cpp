/*
 * The panel of colours, the top bar and the network are fitted here to a catalogue page. Enabling
 * clears the swatches and resumes the page, a reply is held, built and cached, and disabling
 * cancels the request before the items go. Whether the colour panel shows depends on the page's
 * type and, for some types, on the worn item's flag, which is kept between visits.
 */
#include "editor/catalogue/feature_page.h"

#include "editor/colors/color_grid.h"
#include "editor/scene_fields.h"
#include "editor/top_bar.h"
#include "platform/core/text.h"

namespace Zandory::UI::Setup {

using enum AssetType;

void FeatureItemInit::on_enable() {
  // The panel is shared by the pages, and still holds the swatches of the last one, which would colour that part.
  // Until this page's list has its colours, it shows none.
  if (const Ref<FeatureItemColorGrid> grid = color_grid()) grid->CreateColorWithColors({}, assetType);
  ShowEyeBallOrGlassColorSelectPanel(mIsShowColor);
  // The call also claims the shared top bar. Before the first start it is left to start, which
  // makes it itself.
  if (isalreadyStart && !showRetryBt()) resume();
  if (scroll) scroll->content = object().get<Panel>();
}

void FeatureItemInit::on_disable() {
  NetworkService::CancalRequest();
  CataloguePage::on_disable();
}

bool FeatureItemInit::showRetryBt() {
  if (const Ref<TopBar> bar = vacated_top_bar()) bar->currentFeatureItemInit = this;
  if (!offer_retry(read_cache().has_value())) return false;
  show(colorSelectionPanelObj, false);
  return true;
}

void FeatureItemInit::requestFeatureItemData() {
  request(ZandoryInterface::GET_BODY_LIST_INFO, !read_cache(),
          {this, std::bind_front(&FeatureItemInit::RequestSucces, this)},
          {this, [this](const TextMap&) { RequestFail(); }});
}

void FeatureItemInit::RequestSucces(const ResultMap& reply) {
  if (active()) show(ReqestLoadingObject, false);
  // A reply without this key counts as neither success nor failure.
  if (!reply.contains(ZandoryInterface::REQUESTRS)) return;
  // Entries already held, say from the cache, stay on show: the reply is not held in their place
  // and nothing is rebuilt.
  if (has_entries()) return write_cache();
  if (!hold(reply)) return RequestFail();
  // A reply for a page that is no longer active is still held and cached, and resume builds it on
  // the next visit.
  if (active()) StartInitItem();
  write_cache();
}

void FeatureItemInit::RequestFail() {
  if (!active()) return;
  show(ReqestLoadingObject, false);
  request_failed();
  // Called for its effects, the retry offer and the hidden colour panel; the answer is not needed.
  showRetryBt();
}

void FeatureItemInit::StartInitItem() {
  const JsonValue colors = array_field(ResultjsonData, "color");
  if (!colors.empty()) ShowEyeBallOrGlassColorSelectPanel(mIsShowColor);
  // Even none: the panel may still hold the swatches of another part.
  if (const Ref<FeatureItemColorGrid> grid = color_grid()) grid->CreateColorWithColors(colors_of(colors), assetType);
  // The items come last because describe may set the panel once more, for the worn item.
  CataloguePage::StartInitItem();
}

Ref<FeatureItemColorGrid> FeatureItemInit::color_grid() const {
  // Gives null when the panel, this child or the grid is absent, so callers test the result.
  const Ref<Object> holder = colorSelectionPanelObj ? colorSelectionPanelObj->child(1) : nullptr;
  return holder ? holder->first_below<FeatureItemColorGrid>(Search::all) : nullptr;
}

void FeatureItemInit::describe(Object& item, const JsonValue& entry, bool worn) {
  DownLoadIconImage& widget = *item.get<DownLoadIconImage>();
  widget.CurrentAssetType = assetType;
  // An absent flag would throw here; CreatIconWith calls this only for entries that passed
  // is_complete.
  widget.isShowColorPanel = color_flag(entry).value();
  // Only the worn item decides, or else the last one built would.
  if (worn && some_items_take_a_color()) ShowEyeBallOrGlassColorSelectPanel(widget.isShowColorPanel);
}

bool FeatureItemInit::is_open(const JsonValue& entry) const {
  return text_field(entry, "lock_type") == "0" || companion_app_installed();
}

bool FeatureItemInit::some_items_take_a_color() const {
  return assetType == eyeball || assetType == glass || assetType == beard;
}

std::optional<std::string> FeatureItemInit::color_flag(const JsonValue& entry) const {
  // An empty text still counts as present, unlike an empty optional, so other types need no such
  // field.
  if (!some_items_take_a_color()) return "";
  // These two stand for wearing none.
  const std::string name = text_field(entry, "res_name").value_or("");
  // Glasses match by a part of the name, so "g_glasses_a000" and "b_glasses_a000" both give "0",
  // while the beard must match whole.
  if (contains(name, "_glasses_a000") || name == "b_beard_a000") return "0";
  return text_field(entry, "is_color");
}

void FeatureItemInit::ShowEyeBallOrGlassColorSelectPanel(const std::string& isShowColor) {
  // Kept for on_enable, which applies it again before the list is built.
  mIsShowColor = isShowColor;
  const bool always = assetType == haircut || assetType == eyebrow || assetType == mouth;
  // An eyeball page shows the panel for "1" and hides it for "0"; a haircut page shows it for
  // both.
  show(colorSelectionPanelObj, always || (some_items_take_a_color() && mIsShowColor == "1"));
}

}  // namespace Zandory::UI::Setup
