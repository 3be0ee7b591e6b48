#include "app/editor/editor_kit.h"
#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "avatar/profile/dictionary.h"
#include "editor/catalogue/feature_page.h"
#include "editor/catalogue/suit_page.h"
#include "editor/catalogue/tab_bars.h"
#include "editor/colors/skin_palette.h"
#include "editor/rotaters.h"
#include "editor/screen_adapters.h"
#include "editor/small_components.h"
#include "editor/thumbnails/mixed_layout_group.h"
#include "editor/top_bar.h"
#include "platform/storage/settings.h"

namespace Zandory {

using namespace UI;
using namespace UI::Setup;

namespace {

/// Of the screen's height.
constexpr float sheet_share = 0.45f;
constexpr float sheet_radius = 56;
constexpr float header_height = 136;
constexpr float color_bar_height = 156;
constexpr float field_of_view = 24;
/// How much lower the buttons at the top go on a screen with a notch.
constexpr float notch_room = 88;
constexpr Vec2 category_mark{14};

struct Tab {
  AssetType type;
  const char* caption;
};

constexpr Tab tabs[] = {
    {AssetType::haircut, "Hair"},   {AssetType::skincolor, "Skin"}, {AssetType::head, "Face"},
    {AssetType::eyeshape, "Eyes"},  {AssetType::eyeball, "Iris"},   {AssetType::eyebrow, "Brows"},
    {AssetType::eyelash, "Lashes"}, {AssetType::mouth, "Lips"},     {AssetType::beard, "Beard"},
    {AssetType::glass, "Glasses"},
};

/// Has a button take the place of an unseen one further down, on a screen with a notch.
void clear_of_the_notch(Button& button) {
  const Placement& place = *button.object().get<Panel>();
  Panel& lower = add_panel(*button.object().parent(), button.object().name + " beside a notch", place);
  lower.position.y -= notch_room;
  button.object().add<IPhoneXReferenceAdapter>().reference = lower;
}

/// One of the editor's two pages: the avatar and the buttons above, and a sheet with a header and a list below.
struct Sheet {
  Sheet(std::string name, TopBar& bar, Object& anchor, std::string ok_caption);

  /// What the list scrolls.
  Object& add_content(std::string name, Vec2 spacing, float room_below) const;
  void connect(ServerList& page) const;
  void connect(CataloguePage& page, IconGrid& grid, const std::shared_ptr<Template>& item) const;

  Object& root;
  Ref<Object> panel, header, contents, loading, retry, mask;
  Ref<ScrollView> list;
};

Sheet::Sheet(std::string name, TopBar& bar, Object& anchor, std::string ok_caption)
    : root(Object::create(std::move(name))) {
  add_canvas(root);
  add_turning_area<CharacterRotater>(root, Placement::filling()).rootCharacter = anchor;
  Button& back = add_back_button(root);
  back.clicked.connect(bar, [&bar] { bar.OnBack(); });
  Button& ok =
      add_pill_button(root, "OK", Placement::at({1, 1}, {-page_margin, -68}, {216, 100}), std::move(ok_caption));
  ok.clicked.connect(bar, [&bar] { bar.OnOK(); });
  for (Button* button : {&back, &ok}) clear_of_the_notch(*button);

  panel = add_panel(root, "Sheet", {{0, 0}, {1, sheet_share}, Vec2(0.5f), Vec2(0), Vec2(0)}).object();
  add_picture(*panel, "Paper", Placement::filling(0, -sheet_radius), white, sheet_radius).takes_touches = true;
  header = add_panel(*panel, "Header", Placement::top(header_height)).object();
  list = add_scroll_view(*panel, "List", Placement::filling(0, 0, 0, header_height));
  contents = add_panel(list->object(), "Pages", Placement::filling()).object();

  // Holds off a second choice until the first is on the avatar. Drags still reach the list.
  Picture& cover = add_picture(list->object(), "Mask", Placement::filling(), transparent);
  cover.takes_touches = true;
  mask = cover.object();
  mask->add<HideSelf>();

  loading = add_spinner(list->object(), "Loading", Placement::centered(Vec2(96), {0, 60})).object();
  retry = add_panel(list->object(), "Offline", Placement::centered({900, 330}, {0, 30})).object();
  add_label(*retry, "Title", Placement::top(70), "No styles to show", 48);
  add_label(*retry, "Hint", Placement::top(60, 76), "Check your network, then try again.", 34, Theme::muted);
  add_pill_button(*retry, "Retry", Placement::at({0.5f, 0}, {0, 30}, {340, 100}), "Try again")
      .clicked.connect(bar, [&bar] { bar.ClickRetry(); });
  for (const Ref<Object>& mark : {mask, loading, retry}) mark->set_active(false);
}

Object& Sheet::add_content(std::string name, Vec2 spacing, float room_below) const {
  Object& content = add_panel(*contents, std::move(name), Placement::top(0)).object();
  content.add<ToggleGroup>();
  auto& layout = content.add<MixedLayoutGroup>();
  layout.spacing = spacing;
  layout.padding = {page_margin, page_margin, 6, room_below};
  return content;
}

void Sheet::connect(ServerList& page) const {
  page.ReqestLoadingObject = loading;
  page.TapTORetryBtObj = retry;
}

void Sheet::connect(CataloguePage& page, IconGrid& grid, const std::shared_ptr<Template>& item) const {
  connect(page);
  page.MaskUiObject = mask;
  page.ToggleItemObj = grid.toggleTemplate = item;
  page.LabelItemObj = heading_template();
  page.female_defaultIcon = built_in_icon(Sex::female, page.assetType);
  page.male_defaultIcon = built_in_icon(Sex::male, page.assetType);
}

/// The content of a view that scrolls sideways.
Object& add_row(Object& parent, std::string name, const Placement& place, float spacing, float padding) {
  ScrollView& view = add_scroll_view(parent, std::move(name), place, true);
  view.content = add_panel(view.object(), "Row", {{0, 0}, {0, 1}, {0, 0.5f}, Vec2(0), Vec2(0)});
  Object& row = view.content->object();
  row.add<ToggleGroup>();
  auto& layout = row.add<RowLayout>();
  layout.spacing = spacing;
  layout.padding = padding;
  return row;
}

Object& add_color_panel(Object& sheet) {
  Object& panel = add_panel(sheet, "Colours", Placement::bottom(color_bar_height)).object();
  Object& background = add_picture(panel, "Background", Placement::filling(), white).object();
  background.get<Picture>()->takes_touches = true;
  add_picture(background, "Rule", Placement::top(3), Theme::card);
  auto& grid = add_row(panel, "Swatches", Placement::filling(28, 0, 28, 0), 14, 7).add<FeatureItemColorGrid>();
  grid.colorToggleTemplate = part_swatch_template();
  grid.background = background;
  return panel;
}

Object& add_skin_page(const Sheet& sheet, Object& tab, Object& colors) {
  Object& content = sheet.add_content("skincolor", {80, 24}, page_margin);
  auto& palette = content.add<SkinColorItemGrid>();
  sheet.connect(palette);
  palette.colorToggleTemplate = skin_swatch_template();
  palette.scroll = sheet.list;
  palette.colorSelectionPanelObj = colors;
  palette.downloadingWindowBlocker = sheet.root.create_child("Download blocker");
  tab.add<SkinColorToggle>().grid = palette;
  return content;
}

Object& add_part_page(const Sheet& sheet, Object& tab, Object& colors, AssetType type) {
  Object& content = sheet.add_content(name_of(type), Vec2(tile_gap), color_bar_height + tile_gap);
  auto& grid = content.add<FeatureItemGrid>();
  auto& page = content.add<FeatureItemInit>();
  auto& toggle = tab.add<FeatureToggle>();
  toggle.grid = grid;
  toggle.bodyPart = grid.assetType = page.assetType = type;
  grid.scroll = page.scroll = sheet.list;
  page.colorSelectionPanelObj = colors;
  sheet.connect(page, grid, feature_item_template());
  return content;
}

/// A mark for each of the server's categories, below the tabs. They only show how many there are: each category has its
/// own tab above.
void add_category_marks(Object& header) {
  Panel& marks = add_panel(header, "Categories", Placement::at({0.5f, 0}, {0, 8}, {0, category_mark.y}));
  marks.object().add<ToggleGroup>();
  GridLayout& layout = marks.object().add<GridLayout>();
  layout.cell = category_mark;
  layout.spacing = {10, 0};
  marks.object().add<FeatureTypeInit>().featureTemplate = make_template("Category", [](Object& root) {
    root.add<Panel>(Placement::centered(category_mark));
    Picture& disc = root.add<Picture>();
    disc.color = Theme::card;
    disc.corner_radius = fully_round;
    as_control<Toggle>(disc).mark = add_picture(root, "Lit", Placement::filling(), Theme::muted, fully_round).object();
  });
}

Object& add_feature_selection(TopBar& bar, Object& anchor) {
  const Sheet sheet("Feature Selection", bar, anchor, is_making_new_avatar() ? "Next" : "Done");
  Object& colors = add_color_panel(*sheet.panel);
  // The bar's width counts the tab that is hidden for each sex; the skin's tab takes that room.
  Object& row = add_row(*sheet.header, "Tabs", Placement::filling(), 38, page_margin);
  auto& offered = row.add<FeatureGrid>();
  for (const auto& [type, caption] : tabs) {
    Toggle& tab = add_pill_toggle(row, caption, Placement::centered({152, 76}), caption);
    Object& page = type == AssetType::skincolor ? add_skin_page(sheet, tab.object(), colors)
                                                : add_part_page(sheet, tab.object(), colors, type);
    tab.group = row.get<ToggleGroup>();
    tab.set_on(type == tabs[0].type);
    page.set_active(tab.on());
    if (type != AssetType::eyelash) offered.maleTypes.push_back(type);
    if (type != AssetType::beard) offered.femaleTypes.push_back(type);
  }
  add_category_marks(*sheet.header);
  return sheet.root;
}

/// Shows another object for as long as its own is shown.
class Companion final : public Component {
 public:
  Ref<Object> other;

 private:
  void on_enable() override { show(true); }
  void on_disable() override { show(false); }
  void show(bool shown) const {
    if (other) other->set_active(shown);
  }
};

/// Behind the outfits' avatar, a disc in the colours of its sex.
Object& add_clothes_backdrop(Camera& camera) {
  Canvas& canvas = add_canvas(Object::create("Clothes backdrop"));
  canvas.camera = camera;
  canvas.plane_distance = 20;
  canvas.order = -1;
  Picture& disc = add_picture(canvas.object(), "Background", Placement::centered(Vec2(900)), white);
  auto& backdrop = disc.object().add<ClothSelectBg>();
  backdrop.BoyBg = disc_texture({0.95f, 0.97f, 1, 0.9f}, {0.72f, 0.82f, 1, 0.45f});
  backdrop.GirlBg = disc_texture({1, 0.97f, 0.97f, 0.9f}, {1, 0.80f, 0.85f, 0.45f});
  canvas.object().set_active(false);
  return canvas.object();
}

Object& add_clothes_selection(TopBar& bar, Object& anchor, Camera& camera) {
  const Sheet sheet("Clothes Selection", bar, anchor, "Done");
  sheet.root.add<Companion>().other = add_clothes_backdrop(camera);
  add_label(*sheet.header, "Title", Placement::filling(), "Pick an outfit", 44);
  add_ground_shadow(sheet.root).transform.local_position = anchor.transform.position();

  Object& content = sheet.add_content("suit", Vec2(tile_gap), page_margin);
  auto& grid = content.add<ClothesSuitGrid>();
  sheet.connect(content.add<SuitItemInit>(), grid, suit_item_template());
  sheet.list->content = content.get<Panel>();
  sheet.root.set_active(false);
  return sheet.root;
}

/// The selected sex does not outlast the process, and editing on the wrong figure would save over the user's avatar.
/// So unless a sex has just been chosen, the stored avatar decides; without one, the defaults are worn.
void select_avatar_to_edit() {
  if (settings().text(Help::IS_FORM_SEX) == "1") return;
  if (Help::JsonSelfCheck().empty()) return settings().set(Help::IS_FORM_SEX, "1");
  Help::UpdateSelfJson();
}

}  // namespace

void character_setup_scene() {
  select_avatar_to_edit();

  // It draws only what the sheet leaves free, and behind the sheet's round corners.
  constexpr float stage_from = sheet_share - 0.04f;
  Camera& camera = add_stage_camera({0, 1.29f, 0}, field_of_view, Theme::sky, Theme::blush);
  camera.viewport = {0, stage_from, 1, 1 - stage_from};
  camera.object().add<Camera3DScale>().initFieldOfView = field_of_view;

  // Before the pages, so that the profile is in the settings store by the time they start.
  auto& bar = Object::create(TopBar::object_name).add<TopBar>();
  bar.featureSelectionAnchor = add_figure_anchor(TopBar::feature_anchor_name, {0, 0, 2.4f});
  bar.clothesSelectionAnchor = add_figure_anchor(TopBar::clothes_anchor_name, {0, 0.51f, 4.9f});
  bar.featureSelection = add_feature_selection(bar, *bar.featureSelectionAnchor);
  bar.clothesSelection = add_clothes_selection(bar, *bar.clothesSelectionAnchor, camera);
}

}  // namespace Zandory
