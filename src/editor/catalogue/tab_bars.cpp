/*
 * Drives two tab bars, a fixed one filtered by the selected sex and one built from the server's
 * categories. In the fixed bar, a tab's toggle shows or hides its grid and moves a selection that
 * all tabs share, raising a signal when it passes to another tab. The other bar requests its
 * categories on waking and appends tabs as replies arrive, widening its panel for each.
 */
#include "editor/catalogue/tab_bars.h"

#include "editor/catalogue/server_list.h"
#include "editor/scene_fields.h"
#include "platform/storage/settings.h"

namespace Zandory::UI::Setup {
namespace {

constexpr float room_between_tabs = 50;

struct SelectedTab {
  Ref<FeatureToggle> tab;
  Signal<> changed;
};

}  // namespace

Ref<FeatureToggle>& FeatureToggle::selectedFeature() { return global<SelectedTab>().tab; }
Signal<>& FeatureToggle::onSelectionUpdate() { return global<SelectedTab>().changed; }

void FeatureToggle::start() {
  const Ref<Toggle> toggle = object().get<Toggle>();
  // A missing grid does not stop the set-up, but without a toggle there is nothing to listen to.
  require(grid, "Grid");
  if (!require(toggle, "Toggle")) return;
  toggle->changed.connect(this, std::bind_front(&FeatureToggle::OnValueChanged, this));
  // A toggle that is already on is entered directly, without raising `onSelectionUpdate`.
  if (toggle->on()) selectedFeature() = this;
}

void FeatureToggle::OnValueChanged(bool isOn) {
  show(grid, isOn);
  // The exchange stores the new tab before the signal, so listeners already see it. Switching the
  // same tab on again raises nothing, and switching off keeps the selection.
  if (isOn && std::exchange(selectedFeature(), this).get() != this) onSelectionUpdate().raise();
}

void FeatureGrid::start() {
  featureToggles = object().all_below<FeatureToggle>();
  if (featureToggles.empty()) return log_error("Feature toggles are missing!");
  const std::vector<AssetType>& offered = selected_sex() == Sex::male ? maleTypes : femaleTypes;
  for (const Ref<FeatureToggle>& tab : featureToggles) show(tab, std::ranges::count(offered, tab->bodyPart) > 0);

  // Takes the first tab's width for all of them.
  const float pitch = featureToggles.front()->object().get<Panel>()->size.x + room_between_tabs;
  // The last tab needs no gap after it: three tabs 100 wide give 150 * 3 - 50 = 400.
  object().get<Panel>()->size.x = pitch * static_cast<float>(featureToggles.size()) - room_between_tabs;
}

void FeatureTypeInit::awake() {
  const std::string changed = settings().text(ZandoryInterface::ISCHANGE).value_or("");
  Help::DebugLog(changed);
  request_categories();
  if (changed == "1") request_categories();
}

void FeatureTypeInit::request_categories() {
  NetworkService::PostHttpRequest(ZandoryInterface::GET_BODY_TYPE_LIST_INFO,
                                  {{"sex", selected_sex() == Sex::male ? "1" : "0"}},
                                  {this, std::bind_front(&FeatureTypeInit::add_tabs, this)},
                                  {this, [](const TextMap& failure) { Help::DebugLog(write_json(failure)); }});
}

void FeatureTypeInit::add_tabs(const ResultMap& reply) {
  if (!reply.contains(ZandoryInterface::REQUESTRS)) return;
  const JsonValue& data = reply.at(ZandoryInterface::REQUESTRS);
  Help::DebugLog(write_json(data));
  const GridLayout& layout = *object().get<GridLayout>();
  for (bool first = true;
       const JsonValue& entry : array_field(std::optional<JsonValue>(std::in_place, data), "body_type")) {
    const auto field = [&](const char* name) { return text_field(entry, name).value_or(""); };
    log_info("{}-{}-{}", field("normal_icon"), field("pressed_icon"), field("type"));
    go = featureTemplate->instantiate(object());
    Toggle& toggle = *go->get<Toggle>();
    toggle.group = object().get<ToggleGroup>();
    // Only the first entry of a reply starts switched on.
    toggle.set_on(std::exchange(first, false));
    // Adds a cell and a gap for each tab: with a cell of 100 and a spacing of 10, three tabs add
    // 330.
    object().get<Panel>()->size.x += layout.cell.x + layout.spacing.x;
  }
}

}  // namespace Zandory::UI::Setup
