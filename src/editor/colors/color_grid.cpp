/*
 * Builds a row of colour swatches for one part and keeps the choice in the settings store. The
 * base grid replaces the swatches and switches on the one that matches the stored text; a swatch
 * that is switched on writes its colour back under the same key. The derived grid picks the
 * colours when the tab or the item changes or the skin page closes: the item's own if it is
 * flagged as having them, otherwise the manifest's.
 */
#include "editor/colors/color_grid.h"

#include "assets/manifest/resource_manager.h"
#include "avatar/profile/dictionary.h"
#include "editor/catalogue/tab_bars.h"
#include "editor/colors/skin_palette.h"
#include "editor/scene_fields.h"
#include "platform/storage/settings.h"
#include "tracking/singleton.h"

namespace Zandory::UI::Setup {
namespace {

// Used for both writing and reading, so that a stored choice is found again. The key depends on
// the sex selected at the time of the call, and skin colour goes under an item key rather than a
// colour key.
std::string key_of_color(AssetType part) {
  return part == AssetType::skincolor ? Help::item_key(selected_sex(), part) : Help::color_key(selected_sex(), part);
}

}  // namespace

void ColorToggle::Init(ToggleGroup& parent, Color color) {
  object().set_parent(parent.object());
  // The picture is the only place where a swatch keeps its colour; `store` reads it back from
  // here.
  if (require(mImage, "Image")) mImage->color = color;
  if (!require(mToggle, "Toggle")) return;
  mToggle->group = parent;
  mToggle->changed.connect(this, std::bind_front(&ColorToggle::OnValueChanged, this));
}

void ColorToggle::store(AssetType part) {
  settings().set(key_of_color(part), Help::color_text(mImage->color));
  stored.raise(part);
}

void ColorGrid::start() {
  if (!object().get<ToggleGroup>()) Help::DebugLog("Toggle group is missing!");
}

void ColorGrid::CreateColorToggles(const std::vector<ColorBytes>& colors, AssetType currentAssetType) {
  Singleton::GetInstance().mInitUINow = true;
  guarded("Making swatches", [&] {
    // The list is emptied before anything is destroyed, so it never holds swatches that are on
    // their way out. Those already gone are skipped.
    for (const Ref<ColorToggle>& swatch : std::exchange(mCreatedToggles, {})) {
      if (swatch) swatch->object().destroy_now();
    }
    for (const ColorBytes& color : colors) add_swatch(color.color(), currentAssetType);
    // An empty list has no last swatch to measure, so the content keeps its old size.
    if (!mCreatedToggles.empty()) UpdateContentSize(*mCreatedToggles.back());
  });
  Singleton::GetInstance().mInitUINow = false;
}

void ColorGrid::add_swatch(Color color, AssetType part) {
  ColorToggle& swatch = *CommonUtils::ObjectPool::instance().Spawn<ColorToggle>(colorToggleTemplate);
  mCreatedToggles.emplace_back(swatch);
  swatch.Init(*object().get<ToggleGroup>(), color);
  // Must come before the swatch is switched on: a store set off by that would otherwise go under
  // the default part, `haircut`.
  if (const auto of_a_part = swatch.object().get<FeatureItemColorToggle>()) of_a_part->MyAssetType = part;
  // Compared as text, since text is what `store` writes.
  if (settings().text(key_of_color(part)) == Help::color_text(color)) swatch.mToggle->set_on(true);
}

void FeatureItemColorGrid::CreateColorWithColors(const std::vector<ColorBytes>& colors, AssetType currentAssetType) {
  CreateColorToggles(colors, currentAssetType);
  show(background, !colors.empty());
}

void FeatureItemColorGrid::UpdateContentSize(const ColorToggle& last) {
  RowLayout& row = *object().get<RowLayout>();
  Panel& panel = *object().get<Panel>();
  // Takes every swatch to be as wide as the last. Five swatches of 80 with a spacing of 10 give
  // (80 + 10) * 5 = 450.
  panel.size.x = (last.object().get<Panel>()->size.x + row.spacing) * static_cast<float>(mCreatedToggles.size());
  panel.position.x = 0;
  row.arrange();
}

Routine FeatureItemColorGrid::RegisterEvents() {
  co_await next_frame();
  const auto follow_the_tab = std::bind_front(&FeatureItemColorGrid::OnSelectedFeatureUpdate, this);
  SkinColorItemGrid::onEnable().connect(this, [this] { Cleanup(); });
  SkinColorItemGrid::onDisable().connect(this, follow_the_tab);
  FeatureToggle::onSelectionUpdate().connect(this, follow_the_tab);
  // Fills the row for a tab that was selected before the signals were connected.
  OnSelectedFeatureUpdate();
  CharacterProfile::onAssetUpdate().connect(this, std::bind_front(&FeatureItemColorGrid::OnAssetUpdate, this));
}

void FeatureItemColorGrid::OnSelectedFeatureUpdate() {
  const Ref<FeatureToggle> tab = FeatureToggle::selectedFeature();
  // Without a tab, or on the head tab, the row keeps what it shows.
  if (!tab || tab->bodyPart == AssetType::head) return;
  const FeatureDesc* item = CharacterProfile::instance().GetSelectedFeature(tab->bodyPart);
  if (!item) return log_error("Selected feature is null! Asset type : {}", name_of(tab->bodyPart));
  if (!show_own_colors(tab->bodyPart, item->assetID)) show_manifest_colors(tab->bodyPart);
}

void FeatureItemColorGrid::OnAssetUpdate(AssetType part, const std::string& assetID) {
  // Manifest colours depend on sex and part, not on the item. Going from one plain item to another
  // therefore keeps the swatches, and only leaving an item with its own colours brings the
  // manifest's back.
  if (!show_own_colors(part, assetID) && mCustomColor) show_manifest_colors(part);
}

bool FeatureItemColorGrid::show_own_colors(AssetType part, const std::string& assetID) {
  const std::optional<AssetExtraData> extra = AssetExtraData::Create(assetID);
  // The flag decides, not the list: a flagged item with an empty list gives an empty row and no
  // fallback.
  if (!extra || !extra->hasCustomColors) return false;
  CreateColorWithColors(extra->colors, part);
  return mCustomColor = true;
}

void FeatureItemColorGrid::show_manifest_colors(AssetType part) {
  const std::optional<AssetManifestExtraData>& extra = Resources::ResourceManager::instance().assetManifestExtra;
  // Without a manifest, or without colours for this part, the list is empty, which clears the row
  // and hides its background.
  const auto colors = extra ? extra->GetColors(selected_sex(), part) : std::nullopt;
  CreateColorWithColors(colors.value_or(std::vector<ColorBytes>()), part);
  mCustomColor = false;
}

}  // namespace Zandory::UI::Setup
