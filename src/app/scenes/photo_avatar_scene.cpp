/*
 * Builds the photo scene: a camera stage, an overlay canvas with a hidden scan line, and the photo
 * component that ties them together. That component gets the stage's background and camera, the
 * overlay, and a template for the tapping hand. The avatars and the photo component need each
 * other, so they are linked once both exist.
 */
#include "app/camera_stage.h"
#include "app/scenes/scenes.h"
#include "app/ui_kit.h"
#include "tracking/multi_face/touch_handler.h"
#include "tracking/multi_face/tovika_charactor.h"
#include "tracking/photo/render_to_photo.h"

namespace Zandory {
namespace {

/// A hand that taps twice and rests. It is shown mirrored, at three times this size.
void build_guide(Object& root) {
  root.add<Panel>(Placement::centered({70, 70}));
  // The ripple and the hand are both placed from this point, so they move together: the ripple's
  // centre is at (22, 34) and the hand's at (27, 12).
  const Vec2 fingertip(22, 34);
  add_picture(root, "Ripple", Placement::centered({34, 34}, fingertip), {1, 1, 1, 0.55f}, fully_round);
  Object& hand = add_panel(root, "Hand", Placement::centered({64, 64}, fingertip + Vec2(5, -22))).object();
  add_icon(hand, "Shade", Placement::centered({66, 66}, {-1, -1.5f}), Glyph::hand, Theme::shade);
  add_icon(hand, "Glyph", Placement::filling(), Glyph::hand, white);

  const auto pulse = [](const char* target, float rest, float pressed) {
    // Five keys make two taps, pressed at 0.15 and 0.45 seconds. Values are stored flat, three for
    // each key, so five times need fifteen values. The target must match the name of a child of
    // the root.
    Track track{target, Track::Property::scale, {0, 0.15f, 0.3f, 0.45f, 0.6f}};
    for (const float scale : {rest, pressed, rest, pressed, rest})
      track.values.insert(track.values.end(), {scale, scale, 1});
    return track;
  };
  Animation& animation = root.add<Animation>();
  animation.clip = std::make_shared<Clip>();
  // The last key is at 0.6, so the hand rests for the remaining 0.8 seconds.
  animation.clip->length = 1.4f;
  animation.clip->tracks = {pulse("Hand", 1, 0.85f), pulse("Ripple", 0.5f, 1.2f)};
  root.add<GuideView>()._guidAnim = animation;
}

Panel& add_scan_line(Object& canvas) {
  // In a frame of the photo's size, since the line's range is fixed in the photo's units.
  Object& frame = add_panel(canvas, "Photo frame", Placement::centered({1080, 1920})).object();
  Panel& line = add_panel(frame, "Scan line", Placement::top(12, 96));
  // Both ends of the fade share one colour and differ only in alpha, so the glow fades without a
  // change of hue.
  const Color glow(0.55f, 0.9f, 1, 0.55f), none(0.55f, 0.9f, 1, 0);
  // The line is 12 high and each glow starts 6 in, so the two meet at its middle, where they are
  // brightest. The core is inset by 3 on both sides, which leaves a white stripe 6 high.
  add_picture(line.object(), "Above", Placement::bottom(90, 6), none).color_below = glow;
  add_picture(line.object(), "Below", Placement::top(90, 6), glow).color_below = none;
  add_picture(line.object(), "Core", Placement::filling(0, 3, 0, 3), white);
  line.object().set_active(false);
  return line;
}

}  // namespace

void photo_avatar_scene() {
  const CameraStage stage = add_camera_stage(Object::create("Main Camera"));
  stage.background.panel().canvas()->keeps_height = false;  // The field of view is fitted to the screen's width.
  Canvas& overlay = add_canvas(Object::create("Overlay"));

  RenderToPhoto& photo = Object::create("RenderToPhoto").add<RenderToPhoto>();
  photo.RawImg_BackGroud = stage.background;
  photo.camera3d = stage.camera;
  photo.canvasRtf = overlay;
  photo.scanRtf = add_scan_line(overlay.object());
  photo.guide_template = make_template("Guide", build_guide);
  photo.dlibShapePredictorName = ShapePredictorNamePreset::sp_human_face_68;

  const MultiFace mode = add_multi_face(stage);
  mode.avatars.renderPhoto = photo;
  photo.tovikaDoubleTap = mode.double_tap;
  add_posed_renderer();
}

}  // namespace Zandory
