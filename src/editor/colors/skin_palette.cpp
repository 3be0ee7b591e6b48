/*
 * Shows the skin colours from the cache file first and from the service when needed. Unless a
 * retry is offered, `start` draws the cache and also sends a request, while a later enabling sends
 * one only if the cache gave no colours. A usable reply is drawn and then cached; a failed one
 * leads back to the retry offer. Enabling and disabling raise signals by which the row of part
 * colours follows this page.
 */
#include "editor/colors/skin_palette.h"

#include "editor/scene_fields.h"
#include "editor/thumbnails/mixed_layout_group.h"
#include "editor/top_bar.h"

namespace Zandory::UI::Setup {
namespace {

// Reached through `global` and not held by a grid, so listeners can connect without having one.
struct PaletteEvents {
  Signal<> enabled;
  Signal<> disabled;
};

}  // namespace

Signal<>& SkinColorItemGrid::onEnable() { return global<PaletteEvents>().enabled; }
Signal<>& SkinColorItemGrid::onDisable() { return global<PaletteEvents>().disabled; }

void SkinColorItemGrid::start() {
  ColorGrid::start();
  require(downloadingWindowBlocker, "Download blocker");
  if (!showRetryBt()) {
    draw_from_cache();
    requestFeatureItemData();
  }
  isalreadyStart = true;
}

void SkinColorItemGrid::on_enable() {
  show(colorSelectionPanelObj, false);
  if (scroll) scroll->content = object().get<Panel>();
  // Until `start` has run, loading is left to it, and no `onEnable` is raised.
  if (!isalreadyStart || showRetryBt()) return;
  if (!draw_from_cache()) requestFeatureItemData();
  onEnable().raise();
  show(downloadingWindowBlocker, true);
}

void SkinColorItemGrid::on_disable() {
  show(ReqestLoadingObject, false);
  show(downloadingWindowBlocker, false);
  onDisable().raise();
}

bool SkinColorItemGrid::showRetryBt() {
  if (const Ref<TopBar> bar = vacated_top_bar()) bar->CurrentSkinColorItemGrid = this;
  // Swatches that already exist count as something to show, which spares reading the cache file.
  return offer_retry(!mCreatedToggles.empty() || read_cache());
}

bool SkinColorItemGrid::draw_from_cache() {
  ResultjsonData = read_cache();
  if (has_entries()) draw();
  return has_entries();
}

void SkinColorItemGrid::draw() { CreateColorToggles(colors_of(array_field(ResultjsonData, "info")), assetType); }

void SkinColorItemGrid::requestFeatureItemData() {
  request(ZandoryInterface::GET_BODY_LIST_INFO, !ResultjsonData,
          {this, std::bind_front(&SkinColorItemGrid::RequestSucces, this)},
          {this, std::bind_front(&SkinColorItemGrid::RequestFail, this)});
}

void SkinColorItemGrid::RequestSucces(const ResultMap& reply) {
  // The reply may come while the page is off. It is still drawn and cached; only the loading sign
  // is left alone, as `on_disable` has hidden it.
  if (active()) show(ReqestLoadingObject, false);
  if (!reply.contains(ZandoryInterface::REQUESTRS)) return;
  if (!hold(reply)) return RequestFail({});
  draw();
  write_cache();
}

void SkinColorItemGrid::RequestFail(const TextMap& failure) {
  log_info("请求失败=={}", write_json(failure));
  request_failed();
  // A page that is off offers no retry now; `on_enable` checks for it again.
  if (!active()) return;
  show(ReqestLoadingObject, false);
  showRetryBt();
}

void SkinColorItemGrid::UpdateContentSize(const ColorToggle&) {
  const Ref<MixedLayoutGroup> layout = object().get<MixedLayoutGroup>();
  if (require(layout, "MixedLayoutGroup")) layout->UpdateLayout();
}

void SkinColorToggle::start() {
  const Ref<Toggle> toggle = object().get<Toggle>();
  require(grid, "Grid");
  // Switching the grid's object is what runs its `on_enable` and `on_disable`.
  if (require(toggle, "Toggle")) toggle->changed.connect(this, [this](bool on) { show(grid, on); });
}

}  // namespace Zandory::UI::Setup
