/*
 * Builds small canvases, draws them or moves fingers over them, and checks pixels, toggles,
 * scrolling and gestures. Touches are reported to the input in screen pixels and take effect in
 * the next frame, so each helper step runs one. Placements are in canvas units, and y grows
 * upwards in both.
 */
#include "platform/input/gestures.h"
#include "platform/render/collider.h"
#include "platform/render/display.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"
#include "platform/ui/scroll_view.h"
#include "support/engine_test.h"
#include "support/golden.h"
#include "support/near.h"

namespace Zandory {
namespace {

/// The screen is 192 by 256 pixels, and the canvas 96 units wide.
struct Ui : GraphicsTest {
  // The screen is twice as wide as the canvas, so one unit is 2 pixels on this canvas.
  Ui() { canvas.reference_size = Vec2(96, 96); }

  static Picture& picture(Object& parent, const Placement& place, Color color = white) {
    // The panel comes first and sets the place. The picture is then added to the same object, so
    // further parts can be added through either.
    Picture& picture = parent.create_child("Picture").add<Panel>(place).object().add<Picture>();
    picture.color = color;
    picture.takes_touches = true;
    return picture;
  }

  /// One frame for each place, and one to lift the finger.
  void swipe(std::initializer_list<Vec2> places) {
    // A single place makes a tap, and several make a drag. The finger is lifted where it was last
    // seen.
    for (const Vec2& place : places) {
      input().report_touch(0, true, place);
      frames();
    }
    input().report_touch(0, false, *std::prev(places.end()));
    frames();
  }

  // The canvas must be declared before root, which is initialised from it.
  Canvas& canvas = spawn<Canvas>("Canvas");
  Object& root = canvas.object();
};

TEST_F(Ui, DrawsShapesTextAndClipsInOrder) {
  picture(root, Placement::filling(), {0.8f, 0.9f, 1, 1}).color_below = Color(1, 0.85f, 0.85f, 1);
  Picture& card = picture(root, Placement::filling(4, 70, 4, 4));
  card.corner_radius = 10;
  card.panel().clips = true;
  Label& label = card.object().add<Label>();
  label.text = "Lines wrap to fit 载入中";
  label.font_size = 13;
  label.color = black;
  // The radius is larger than the whole 24-unit picture, so it has to be limited when drawn.
  picture(card.object(), Placement::at({1, 0}, {10, -10}, {24, 24}), {1, 0, 0, 0.5f}).corner_radius = 99;

  Picture& pie = picture(root, Placement::at({0, 0}, {6, 34}, {30, 30}), {0, 0.6f, 0, 1});
  pie.fill = 0.65f;
  pie.fill_from = Picture::Fill::radial;
  picture(root, Placement::bottom(10, 8), {0, 0, 1, 1}).fill = 0.3f;

  Image two({1, 2}, black);
  two.set_pixel(0, 1, {1, 0.8f, 0, 1});
  Picture& flipped = picture(root, Placement::centered({26, 26}, {22, -22}));
  flipped.texture = std::make_shared<Texture>(two);
  // The picture is read from its top edge with a negative height, which turns it upside down.
  flipped.uv = {0, 1, 1, -1};
  flipped.transform().set_local_euler({0, 0, 20});
  frames();
  EXPECT_TRUE(matches_golden(display().read(), "ui"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Ui, ACamerasCanvasKeepsToItsViewportAndItsDepth) {
  Camera& camera = spawn<Camera>();
  // The upper half of the screen covers the pixel rows from 128 on.
  camera.viewport = {0, 0.5f, 1, 0.5f};
  canvas.camera = camera;
  Picture& far = picture(root, Placement::filling(), {1, 0, 0, 1});
  Canvas& nearer = spawn<Canvas>();
  nearer.camera = camera;
  nearer.plane_distance = 5;
  Picture& dot = picture(nearer.object(), Placement::centered({10, 10}), {0, 1, 0, 1});
  frames();
  const Image image = display().read();
  // The dot lies in the middle of the viewport, at row 192. Row 140 is still in the viewport but
  // beside the dot, and row 100 is below it, where neither canvas may draw or be touched.
  EXPECT_EQ(image.pixel(96, 192), dot.color);
  EXPECT_EQ(image.pixel(96, 140), far.color);
  EXPECT_EQ(image.pixel(96, 100), black);
  EXPECT_THAT(dot.panel().center_on_screen(), Near(Vec2(96, 192)));
  EXPECT_FALSE(graphic_at({96, 100}));
}

TEST_F(Ui, ATapSwitchesAToggleButADragScrollsItsViewAndGlides) {
  ScrollView& view = picture(root, Placement::top(64)).object().add<ScrollView>();
  view.content = view.object().create_child("Content").add<Panel>(Placement::top(400));
  // Cells of 96 by 80 pixels give two columns. A tap at (150, 150) is 106 pixels below the top, so
  // it falls in the second column of the second row, on toggle 3.
  view.content->object().add<GridLayout>().cell = {48, 40};
  ToggleGroup& group = root.add<ToggleGroup>();
  std::vector<std::string> changes;
  for (int i = 0; i < 20; ++i) {
    Toggle& toggle = picture(view.content->object(), {}).object().add<Toggle>();
    toggle.group = group;
    // The index is captured by value because the loop variable is gone when the toggle changes.
    toggle.changed.connect(this, [&, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
  }
  frames();
  swipe({{40, 240}});
  swipe({{150, 150}});
  swipe({{150, 150}});
  swipe({{150, 100}});  // On a toggle, but outside the view.
  // Choosing 3 first switches off whatever else is on in the group. The second tap on 3 changes
  // nothing, as a chosen toggle stays on.
  EXPECT_THAT(changes, ElementsAre("0 true", "0 false", "3 true"));

  swipe({{40, 140}, {40, 150}, {40, 160}, {40, 170}});
  const float dragged_to = view.content->position.y;
  // The finger moved 30 pixels, which is 15 units.
  EXPECT_GE(dragged_to, 15);
  frames(200);
  EXPECT_GT(view.content->position.y, dragged_to + 30);
  // Pulled far beyond the end, the content stops where its lower edge meets that of the view: 400
  // - 64 = 336.
  swipe({{40, 130}, {40, 250}, {40, 2000}});
  EXPECT_EQ(view.content->position.y, 400 - 64);
  // The drags began on toggles, yet none of them switched.
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(Ui, TouchesFollowTurnedAndMirroredPanels) {
  Picture& bar = picture(root, {.pivot = {0, 0.5f}, .size = {40, 4}});
  // Turned by 90 degrees, the bar would point up from the middle of the screen. The scale of -1
  // makes it point down, from row 128 to row 48.
  bar.transform().set_local(Vec3(0), {0, 0, 90}, -1);
  EXPECT_TRUE(graphic_at({96, 60}));
  EXPECT_FALSE(graphic_at({96, 190}));
  EXPECT_FALSE(graphic_at({150, 128}));
  // A width of zero cannot be undone to find the touched point, so the panel must count as missed,
  // even at its pivot.
  bar.transform().local_scale.x = 0;
  EXPECT_FALSE(graphic_at({96, 128}));
}

TEST_F(Ui, GesturesCarryWhatWasPickedAndLeaveTheUiAlone) {
  spawn<Camera>().is_main = true;
  // The box stands in front of the main camera, in the middle of the screen.
  spawn<BoxCollider>("Box").transform().local_position.z = 5;
  picture(root, Placement::bottom(20));
  std::vector<std::string> heard;
  float twist = 0, pinch = 0;
  const auto note = [&](const char* what) {
    // The text is captured by value, since the returned function outlives this call.
    return [&, what](const Gesture& gesture) { heard.push_back(what + (gesture.picked ? gesture.picked->name : "")); };
  };
  gestures().tapped.connect(this, note("tap "));
  gestures().drag_started.connect(this, note("start "));
  gestures().drag_ended.connect(this, note("end "));
  gestures().twisted.connect(this, [&](const Gesture& gesture) { twist += gesture.twist; });
  gestures().pinched.connect(this, [&](const Gesture& gesture) { pinch += gesture.pinch; });

  // This drag starts on the picture, 40 pixels high at the bottom, so it belongs to the UI even
  // after it moves onto the box.
  swipe({{96, 10}, {96, 128}});
  swipe({{10, 200}});
  swipe({{96, 128}, {96, 200}});
  // The two fingers lie opposite each other around the middle. Their line turns from 0 over 45 to
  // 90 degrees, and their distance grows from 40 to 100 pixels, which gives a twist of 90 and a
  // pinch of 60.
  for (const Vec2& reach : {Vec2(20, 0), Vec2(20, 20), Vec2(0, 50)}) {
    input().report_touch(0, true, Vec2(96, 128) - reach);
    input().report_touch(1, true, Vec2(96, 128) + reach);
    frames();
  }
  // The two-finger movement adds no tap and no drag to this list.
  EXPECT_THAT(heard, ElementsAre("tap ", "start Box", "end Box"));
  EXPECT_NEAR(twist, 90, 0.01);
  EXPECT_NEAR(pinch, 60, 0.01);
}

}  // namespace
}  // namespace Zandory
