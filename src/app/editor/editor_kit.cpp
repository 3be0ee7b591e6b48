/*
 * Builds the pieces that the editor's pages are made of: tiles for items, headings, colour
 * swatches, icons and the stand for a figure. The template functions return recipes that run later
 * on a fresh root, so whatever they need is captured by value. A recipe creates the pictures, then
 * gives the widget and the toggle on the root references to them, and connects the buttons last.
 * Swatches go one step further: when one reports a stored colour, the affected parts of the user's
 * avatar are put on again.
 */
#include "app/editor/editor_kit.h"

#include "avatar/profile/dictionary.h"
#include "avatar/profile/dressing.h"
#include "editor/catalogue/item_toggles.h"
#include "editor/catalogue/server_list.h"
#include "editor/colors/color_grid.h"
#include "platform/device/device.h"
#include "platform/storage/settings.h"
#include "shell/help_textures.h"
#include "tracking/singleton.h"

namespace Zandory {

using namespace UI::Setup;

namespace {

constexpr float tile_radius = 40;
constexpr Color chosen_tile{1, 0.93f, 0.945f, 1};
constexpr Color rule{0.90f, 0.89f, 0.94f, 1};

// Gives a size and no offset from the top left corner.
Placement flowing(Vec2 size) { return Placement::at({0, 1}, Vec2(0), size); }
Placement inset(float all) { return Placement::filling(all, all, all, all); }

/// Takes the touches of the whole tile, and shows as a disc in its corner.
Button& add_badge(Object& tile, std::string name, Glyph glyph, Color disc, Color line) {
  Picture& cover = add_picture(tile, std::move(name), Placement::filling(), transparent);
  Picture& badge = add_picture(cover.object(), "Disc", Placement::at({1, 0}, {-10, 10}, Vec2(66)), disc, fully_round);
  add_icon(badge.object(), "Glyph", inset(12), glyph, line);
  return as_control<Button>(cover);
}

void build_tile(Object& tile, ItemWidget& widget, UI::ThumbnailToggle& thumbnail) {
  tile.add<Panel>(flowing(Vec2(tile_side)));
  Picture& card = tile.add<Picture>();
  card.color = Theme::card;
  card.corner_radius = tile_radius;
  Object& mark = add_picture(tile, "Chosen", Placement::filling(), Theme::accent, tile_radius).object();
  // The radius shrinks by the same 7 as the sides, from 40 to 33, so the border keeps one width
  // round the corners.
  add_picture(mark, "Inside", inset(7), chosen_tile, tile_radius - 7);
  as_control<Toggle>(card).mark = mark;

  // The widget and the toggle share this one picture, so an icon set through either shows on the
  // tile.
  widget.IconRawImage = thumbnail.rawImage = add_picture(tile, "Icon", inset(20), white);
  widget.IconRawImage->keeps_aspect = true;

  Button& download = add_badge(tile, "Download", Glyph::download, white, Theme::muted);
  download.clicked.connect(widget, [&widget] { widget.DownLoadAssetBunldeWith(); });
  widget.DownLoadBtObj = download.object();
  thumbnail.downloadButton = download;

  // The path follows the names that add_badge() gives its disc and glyph; a name changed there
  // must change here too, as the result is used without a fallback.
  Picture& status = *download.object().child("Disc/Glyph")->get<Picture>();
  status.fill_from = Picture::Fill::always_whole;
  Picture& progress = add_icon(status.object(), "Progress", Placement::filling(), Glyph::ring, Theme::accent);
  progress.fill_from = Picture::Fill::radial;
  // Hidden at first, so a fresh tile shows the download glyph without a ring.
  progress.object().set_active(false);
  thumbnail.statusImage = status;
  thumbnail.downloadingSpriteBG = thumbnail.downloadingSprite = icon(Glyph::ring);
  thumbnail.retrySprite = icon(Glyph::retry);

  Picture& waiting = add_picture(tile, "Waiting", Placement::filling(), Theme::card, tile_radius);
  add_spinner(waiting.object(), "Spinner", Placement::centered(Vec2(56)), rule);
  thumbnail.iconDownloadingImage = waiting;
  widget.DownLoadBgObj = waiting.object();

  widget.ZudLockBtObj = add_badge(tile, "Lock", Glyph::lock, Theme::ink, white).object();
}

/// Puts on again what the user wears in the colour of that part.
void show_new_color(AssetType part) {
  using enum AssetType;
  // Does nothing before there is an avatar, nor while mInitUINow is set, when a change of colour
  // does not call for dressing.
  const Ref<Characters::Character> user = Characters::Character::user();
  if (!user || Singleton::GetInstance().mInitUINow) return;
  // Skin shows on several parts, so a skin colour puts on the head, the eye shape and the suit
  // again. Any other colour concerns just the part it belongs to.
  for (const AssetType type : part == skincolor ? std::vector{head, eyeshape, suit} : std::vector{part}) {
    // A part with no saved item for the selected sex is passed over.
    if (const std::optional<std::string> worn = settings().text(Help::item_key(selected_sex(), type))) {
      user->run(Help::StartAssembleCharacter(BodyTypeData::of(user, selected_sex(), type, *worn)));
    }
  }
}

template <class Swatch>
std::shared_ptr<Template> swatch_template(float side) {
  return make_template("Swatch", [side](Object& root) {
    root.add<Panel>(flowing(Vec2(side)));
    Picture& area = root.add<Picture>();
    area.color = transparent;
    // The discs lie inside one another and each leaves a rim of the one before. On a swatch of 108
    // they measure 108, 96, 86 and 82, so the grey edge is 2 wide. The first two make up the mark
    // of the chosen swatch and vanish together.
    Object& ring = add_picture(root, "Chosen", Placement::filling(), Theme::accent, fully_round).object();
    add_picture(ring, "Gap", inset(6), white, fully_round);
    add_picture(root, "Edge", inset(11), rule, fully_round);  // Or a white swatch could not be seen.

    Swatch& swatch = root.add<Swatch>();
    swatch.mImage = add_picture(root, "Colour", inset(13), white, fully_round);
    // The clear picture over the whole square is the control, so a touch beside the disc counts as
    // well.
    swatch.mToggle = as_control<Toggle>(area);
    swatch.mToggle->mark = ring;
    swatch.stored.connect(swatch, show_new_color);
  });
}

}  // namespace

std::shared_ptr<Template> feature_item_template() {
  return make_template("Item", [](Object& tile) {
    auto& widget = tile.add<DownLoadIconImage>();
    auto& toggle = tile.add<FeatureItemToggle>();
    toggle._DownLoadIconImage = widget;
    build_tile(tile, widget, toggle);
    // Has to follow build_tile(), which sets ZudLockBtObj.
    widget.ZudLockBtObj->get<Button>()->clicked.connect(widget, [&widget] { widget.FeatureItemLock(); });
  });
}

std::shared_ptr<Template> suit_item_template() {
  return make_template("Suit", [](Object& tile) {
    auto& widget = tile.add<DownLoadSuit>();
    auto& toggle = tile.add<ClothesSuitToggle>();
    toggle.downLoadSuit = widget;
    build_tile(tile, widget, toggle);
    // As with the other tile, the lock exists only after build_tile(). The two kinds differ in
    // their widgets and in what the lock calls.
    widget.ZudLockBtObj->get<Button>()->clicked.connect(widget, [&widget] { widget.SuitItemLock(); });
  });
}

std::shared_ptr<Template> heading_template() {
  return make_template("Heading", [](Object& row) {
    // As wide as a row of four tiles with the gaps between them: 4 * 228 + 3 * 24 = 984.
    constexpr float side = 52, width = 4 * tile_side + 3 * tile_gap;
    row.add<Panel>(flowing({0, side + 16}));
    add_picture(row, "Rule", flowing({width, 3}), rule);
    auto& widget = row.add<DownLoadIconImage>();
    widget.IconRawImage = add_picture(row, "Icon", Placement::at(Vec2(0), Vec2(0), Vec2(side)), white);
    widget.IconRawImage->keeps_aspect = true;
    // The title begins 14 after the icon, at 66, and is 984 - 104 = 880 wide, so it ends at 946,
    // inside the rule's width.
    const Placement beside = Placement::at(Vec2(0), {side + 14, 0}, {width - 2 * side, side});
    widget.titleLb = add_label(row, "Title", beside, "", 34, Theme::muted);
    widget.titleLb->alignment.x = 0;
  });
}

std::shared_ptr<Template> part_swatch_template() { return swatch_template<FeatureItemColorToggle>(108); }
std::shared_ptr<Template> skin_swatch_template() { return swatch_template<SkinColorItemToggle>(186); }

std::shared_ptr<Texture> built_in_icon(Sex sex, AssetType type) {
  // The file carries the same key under which the settings keep the worn item of that sex and
  // type.
  const std::string path = device().folders.packaged + "/icons/" + Help::item_key(sex, type) + ".png";
  return is_file(path) ? Help::LoadExistsImageWithPath(path) : nullptr;
}

std::shared_ptr<Texture> disc_texture(Color middle, Color rim) {
  constexpr int side = 256;
  Image image({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The distance from the centre in radii, measured at the middle of the pixel: 0 at the
      // centre, 1 on the rim.
      const float out = glm::distance(Vec2(x, y) + 0.5f, Vec2(side / 2.0f)) / (side / 2.0f);
      // The corners lie at about 1.4 radii. Without the limit, the mix would run on past the rim's
      // colour there.
      Color color = glm::mix(middle, rim, std::min(out, 1.0f));
      // (1 - out) * 128 is the distance to the rim in pixels. Alpha is 1 from half a pixel inside,
      // 0.5 on the rim and 0 from half a pixel outside, which smooths the edge.
      color.a = std::clamp((1 - out) * side / 2 + 0.5f, 0.0f, 1.0f);
      image.set_pixel(x, y, color);
    }
  }
  return std::make_shared<Texture>(std::move(image), Sampling{.mipmaps = true});
}

Button& add_back_button(Object& canvas) {
  return add_round_button(canvas, "Back", Placement::at({0, 1}, {page_margin, -64}, Vec2(108)), Glyph::back);
}

Object& add_figure_anchor(std::string name, Vec3 position) {
  Object& stand = Object::create("Stand");
  // The half turn sits on the stand and the caller gets the child, so resetting the child's
  // rotation leaves the figure facing the camera.
  stand.transform.set_local(position, {0, 180, 0});
  return stand.create_child(std::move(name));
}

}  // namespace Zandory
