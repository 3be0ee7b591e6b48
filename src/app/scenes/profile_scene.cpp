#include "app/avatars/avatars.h"
#include "app/editor/editor_kit.h"
#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "editor/profile_page.h"
#include "editor/rotaters.h"
#include "editor/screen_adapters.h"
#include "editor/small_components.h"

namespace Zandory {
namespace {

using namespace UI;

constexpr float field_of_view = 28;
/// Where the back button stands below the top of the screen, and how much lower it goes beside a notch.
constexpr float button_room = 64;
constexpr int notch_room = 88;

std::shared_ptr<Template> figure_with_shadow(Sex sex) {
  return make_template("Character", [sex](Object& root) {
    other_user_figure(sex)->build_on(root);
    add_ground_shadow(root);
  });
}

/// Behind the avatar, a disc as wide as the screen in the colours of the app's edition.
void add_backdrop(Camera& camera) {
  Canvas& canvas = add_canvas(Object::create("Backdrop"));
  canvas.camera = camera;
  canvas.plane_distance = 20;
  canvas.order = -1;
  Picture& disc = add_picture(canvas.object(), "Share background", Placement::centered(Vec2(1080)), white);
  disc.object().add<ScaleBackGroundSize>().bg_image = disc;
  auto& edition = disc.object().add<GetShareBgImage>();
  edition.bgImage = disc;
  edition.shareBg_Domestic = disc_texture({1, 0.97f, 0.93f, 0.9f}, {1, 0.80f, 0.78f, 0.5f});
  edition.shareBg_Foreign = disc_texture({0.96f, 0.98f, 1, 0.9f}, {0.70f, 0.80f, 1, 0.5f});
}

/// A band along the top that grows beside a notch, and the back button at its foot.
Button& add_header_with_back_button(Object& canvas) {
  Panel& header = add_panel(canvas, "Header", Placement::top(button_room + 108));
  header.object().add<IPhoneXAdapter>().EXTRA_HEIGHT = notch_room;
  Button& back = add_back_button(header.object());
  Picture& disc = *back.object().get<Picture>();
  static_cast<Placement&>(disc.panel()) = Placement::at({0, 0}, {page_margin, 0}, Vec2(108));
  // Round to the touch as well as to the eye: the corners belong to the turning area.
  disc.texture = disc_texture(white, white);
  disc.corner_radius = 0;
  back.object().add<RectBtnClick>();
  return back;
}

}  // namespace

void profile_scene() {
  Camera& camera = add_stage_camera({0, 1.4f, -4.4f}, field_of_view, Theme::sky, Theme::blush);
  camera.transform().look_at({0, 0.84f, 0});
  camera.object().add<Camera3DScale>().initFieldOfView = field_of_view;
  add_backdrop(camera);
  Object& anchor = add_figure_anchor("Profile Anchor", Vec3(0));

  Object& root = Object::create("ProfileShowTopBar");
  add_canvas(root);
  root.add<MultiScreenAdapt>();
  add_turning_area<ProfileRotater>(root, Placement::filling()).user = anchor;

  auto& page = root.add<Setup::ProfileShowTopBar>();
  page.featureSelectionAnchor = anchor;
  page.otherfemaleTemplate = figure_with_shadow(Sex::female);
  page.othermaleTemplate = figure_with_shadow(Sex::male);
  Picture& coin = add_picture(root, "Downloading", Placement::centered(Vec2(150)), Theme::accent, fully_round);
  add_icon(coin.object(), "Glyph", Placement::filling(36, 36, 36, 36), Glyph::download, white);
  coin.object().add<Rotate>();
  page.DownloadImageObj = coin.object();
  add_header_with_back_button(root).clicked.connect(page, [&page] { page.OnBack(); });
}

}  // namespace Zandory
