/*
 * Demo screens wire buttons and toggles to the camera controller on their own object, and a
 * separate drawable marks landmarks. The base start waits for the tracker before it connects
 * anything, so subclasses set their first state and then call it. Marks are gathered by rendmark
 * and handed over once, at the next submit for a view without a camera.
 */
#include "debug/tracking_views.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/device.h"
#include "platform/ui/screen_line.h"
#include "tracking/cameras/render_simple.h"
#include "tracking/cameras/render_to_model.h"
#include "tracking/face_plugin.h"
#include "tracking/face_tracking_worker.h"

namespace Zandory {

void TrackingView::start() {
  FaceTrackingWorker::when_ready({this, [this](FaceTrackingWorker&) {
                                    Btn_Switch->clicked.connect(this, [this] { switch_camera(); });
                                    connect_controls();
                                  }});
}

void TrackingView::update() {
  if (input().key_pressed(escape_key)) device().quit_requested = true;
  Image_FaceDetect->set_active(FacePlugin::trk_IsTracking() <= 0);
}

// Fetched here because start already writes to it.
void UIManagerForDataOut::awake() { rtm = object().get<RenderToModel>(); }

void UIManagerForDataOut::start() {
  // The handler hears only of later changes, so the toggle's first state is copied by hand.
  rtm->ifTrackPos = enableTrack->on();
  TrackingView::start();
}

void UIManagerForDataOut::switch_camera() { rtm->SwitchCamera(-1); }

void UIManagerForDataOut::connect_controls() {
  camera_service().preview_started.connect(this, [] { log_info("SetHeadActiveByToggle!!!!!!!!!!"); });
  enableTrack->changed.connect(this, [this](bool on) { follow_position(on); });
  // Pairs the lists by index up to the shorter: with three toggles and two controllers, the third
  // toggle gets no handler.
  for (std::size_t face = 0; face < std::min(togglefaces.size(), stcs.size()); ++face) {
    // The controller itself is captured, as the loop's index is gone when the toggle changes.
    togglefaces[face]->changed.connect(this, [mesh = stcs[face]](bool on) {
      mesh->object().set_active(on);
      if (on) mesh->ResetTransform();
    });
  }
}

void UIManagerForDataOut::follow_position(bool on) {
  rtm->ifTrackPos = on;
  FaceTrackingWorker::SetRunningMode(on ? TRK_Mode_RenderItems : TRK_Mode_TrackFace);
  if (on) {
    run(rtm->delaySet());
  } else {
    rtm->ReSetBackGroud();
  }
}

void UIManagerForDataOut_Multiple::start() {
  line_ = add_screen_line(object(), 1);
  for (const Ref<StdController>& mesh : stcs) mesh->object().set_active(false);
  // This screen has no toggle for it, so the position is followed from the start.
  object().get<RenderToModel>()->ifTrackPos = true;
  TrackingView::start();
}

void UIManagerForDataOut_Multiple::switch_camera() { object().get<RenderToModel>()->SwitchCamera(-1); }

void UIManagerSimple::switch_camera() { object().get<RenderSimple>()->SwitchCamera(); }

void TDrawPoint::start() { markmat = std::make_shared<Material>("Particles/Alpha Blended"); }

void TDrawPoint::rendmark(std::span<const float> Recognized) {
  constexpr std::size_t values = 150;
  if (!markmat) return log_error("Material is null");
  // A shorter list draws nothing, and values past the first 150 are ignored.
  if (Recognized.size() < values) return;
  for (std::size_t at = 0; at < values; at += 2) {
    // Two triangles that share a diagonal make a square two picture units wide.
    for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
      const Vec2 point = Vec2(Recognized[at], Recognized[at + 1]) + corner;
      // The centre (320, 240) lands at (0.75, 0.25): x is mirrored, y is not.
      squares_.push_back({.position = {1 - point.x / 1280, point.y / 960, 0}, .color = {0, 255, 0, 255}});
    }
  }
}

void TDrawPoint::submit(const View& view, std::vector<Draw>& draws) {
  // A view with a camera leaves the squares in place for the one without.
  if (view.camera || squares_.empty()) return;
  // The exchange empties the list, so old marks do not pile up, and the draw owns its squares
  // until it runs.
  draws.push_back({.blended = true, .run = [this, squares = std::exchange(squares_, {})] {
                     draw_flat(squares, *markmat, Mat4(1), glm::orthoLH_NO(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f));
                   }});
}

}  // namespace Zandory
