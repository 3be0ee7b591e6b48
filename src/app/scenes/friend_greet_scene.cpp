/*
 * Builds the greeting scene in layers: a camera, a backdrop far behind the avatar, a root for the
 * avatar with its shadow, and the interface above. One controller object is the parent of the
 * root, the microphone, the overlay and the loading view, and its component is added last, when
 * they all exist. After that, two small components run on each update: one moves the bubbles, the
 * other shows the shadow only with an avatar.
 */
#include "app/scenes/scenes.h"
#include "app/stage.h"
#include "app/ui_kit.h"
#include "platform/core/clock.h"
#include "platform/device/device.h"
#include "scenes/greet/friend_greet_component.h"

namespace Zandory {
namespace {

using namespace FriendGreet;

constexpr Color dusk{0.76f, 0.74f, 0.99f, 1};
constexpr Color rose{0.97f, 0.70f, 0.72f, 1};
constexpr Color peach{1, 0.85f, 0.80f, 1};

constexpr Color white_at(float alpha) { return {1, 1, 1, alpha}; }

/// Floats slowly about its place.
class Drifting final : public Component {
 public:
  explicit Drifting(double phase) : phase_(phase) {}

 private:
  void update() override {
    // The offset comes from the clock and is not added up, so the frame rate does not change the
    // path. The vertical swing takes about 10.5 seconds (2π / 0.6) and the sideways one about 15
    // (2π / 0.42), so a bubble wanders in a loop and not along a line.
    const double angle = 0.6 * engine_clock().time() + phase_;
    transform().local_position = Vec3(10 * std::sin(0.7 * angle), 22 * std::sin(angle), 0);
  }

  double phase_;
};

/// Shows a shadow only while an avatar stands below this object.
class ShadowKeeper final : public Component {
 public:
  explicit ShadowKeeper(Object& shadow) : shadow_(shadow) {}

 private:
  // Looked up on each update, so the shadow follows an avatar that comes or goes without being
  // told. The component sits on the shadow's parent, so hiding the shadow does not switch off the
  // object that has to show it again.
  void update() override { shadow_->set_active(static_cast<bool>(object().first_below<Characters::Character>())); }

  Ref<Object> shadow_;
};

/// A halo, a round stage and bubbles behind the avatar.
void add_backdrop(Camera& camera) {
  Object& backdrop = Object::create("Backdrop");
  Canvas& canvas = add_canvas(backdrop);
  canvas.camera = camera;
  // The avatar's root is about 4.4 units from the camera, so a plane 20 units away lies behind it.
  canvas.plane_distance = 20;
  canvas.order = -1;
  // As the camera's view does, so that the stage stays under the feet on a screen of any shape.
  canvas.keeps_height = device().screen.width * 16 > device().screen.height * 9;

  const auto disc = [&](const char* name, Vec2 centre, float diameter, Color color) -> Object& {
    return add_picture(backdrop, name, Placement::centered(Vec2(diameter), centre), color, fully_round).object();
  };
  disc("Outer halo", {0, 170}, 1180, white_at(0.13f));
  disc("Halo", {0, 170}, 920, white_at(0.22f));
  // The side joins the two flattened discs: it is 32 high around -600, so it runs from -584, the
  // centre of the top disc, to -616, the centre of the foot. Scaling by 0.22 makes each 800 disc
  // 176 high. The top comes last, to cover the upper edge of the side.
  add_picture(backdrop, "Stage side", Placement::centered({800, 32}, {0, -600}), rose);
  disc("Stage foot", {0, -616}, 800, rose).transform.local_scale.y = 0.22f;
  disc("Stage", {0, -584}, 800, {1, 0.96f, 0.95f, 1}).transform.local_scale.y = 0.22f;

  // The x and y are the bubble's centre and z is its diameter.
  constexpr Vec3 bubbles[] = {{-410, 640, 92},  {-300, 770, 34},  {400, 560, 58},   {455, 330, 28},
                              {-450, -150, 44}, {420, -260, 110}, {-370, -330, 24}, {190, 800, 22}};
  // The phases step by 2.4, from 0 to 16.8, so that the bubbles do not move in step.
  for (int i = 0; const Vec3& bubble : bubbles) {
    disc("Bubble", Vec2(bubble), bubble.z, white_at(0.4f)).add<Drifting>(2.4 * i++);
  }
}

LoadingView& add_loading_view(Object& parent) {
  Object& view = parent.create_child("LoadingView");
  add_canvas(view);
  Object& card =
      add_picture(view, "Bg", Placement::centered(Vec2(260), {0, 170}), white_at(0.9f), fully_round).object();
  add_icon(card, "ImgOut", Placement::centered(Vec2(190)), Glyph::arc, Theme::accent);
  add_icon(card, "ImgInner", Placement::centered(Vec2(116)), Glyph::arc, dusk);
  return view.add<LoadingView>();
}

void add_overlay(Object& parent) {
  Object& view = parent.create_child("FriendGreetView");
  add_canvas(view).order = 1;
  view.add<FriendGreetView>();

  Object& top = add_panel(view, "TopView", Placement::top(200)).object();
  add_round_button(top, "BtnClose", Placement::at({0, 0.5f}, {48, 0}, Vec2(104)), Glyph::close);
  Object& count =
      add_picture(top, "Border", Placement::at({1, 0.5f}, {-48, 0}, Vec2(104)), white, fully_round).object();
  add_label(count, "TxtGreetCount", Placement::filling(), "", 48);
  // Hidden from the start, since its label has no text yet.
  count.set_active(false);

  Object& notice = add_picture(view, "NoGreetView", Placement::at({0.5f, 0}, {0, 48}, {860, 170}), white, 60).object();
  Object& badge =
      add_picture(notice, "Badge", Placement::at({0, 0.5f}, {36, 0}, Vec2(104)), Theme::accent, fully_round).object();
  add_icon(badge, "Glyph", Placement::centered(Vec2(58)), Glyph::check, white);
  // The badge ends at 36 + 104 = 140, so text that starts at 172 clears it by 32. The detail below
  // uses the same left edge.
  add_label(notice, "Title", Placement::filling(172, 76, 30, 24), "No greetings left", 52).alignment.x = 0;
  add_label(notice, "Detail", Placement::filling(172, 28, 30, 92), "You are all caught up.", 36, Theme::muted)
      .alignment.x = 0;
  notice.set_active(false);
}

}  // namespace

void friend_greet_scene() {
  // Pitched down by 6.6 degrees over a distance of 4.2, the view drops by about 0.49, so its
  // centre meets the root at a height of about 0.71. Change height, distance and pitch together.
  Camera& camera = add_stage_camera({0, 1.2f, -4.2f}, fitted_field_of_view(31), dusk, peach);
  camera.transform().set_local_euler({6.6f, 0, 0});
  add_backdrop(camera);

  Object& controller = Object::create("FriendGreetComponent");
  Object& root = controller.create_child("CharacterRoot");
  // Half a turn points the root's forward axis at the camera, which stands at negative z.
  root.transform.set_local_euler({0, 180, 0});
  root.add<ShadowKeeper>(add_ground_shadow(root, 0.33f));
  controller.create_child("MicroPhone").add<QFrame::MicroPhoneManager>();
  add_overlay(controller);
  // The right side of an assignment is evaluated first, so the loading view is built before the
  // component is added.
  controller.add<FriendGreetComponent>().loadingView = add_loading_view(controller);
}

}  // namespace Zandory
