/*
 * Writes the facing of the camera in use on the screen and wraps the inherited selection in a
 * signal, so listeners can follow a switch from its start to the new preview.
 */
#include "tracking/cameras/render_for_camera.h"

#include "platform/ui/screen_line.h"

namespace Zandory {

void RenderForCamera::start() { camera_name_ = add_screen_line(object(), 1); }

void RenderForCamera::update() {
  const CameraService& service = camera_service();
  camera_name_->text = !service.selected() || ifTrackPos ? "" : service.faces_front() ? "前置摄像头" : "后置摄像头";
}

void RenderForCamera::preview_shown() {
  log_preview_texture();
  onSwitchCamera.raise(false);
}

void RenderForCamera::SwitchCamera(int newCamera) {
  // Raised before the selection, so listeners hear of the switch while the former camera is still
  // selected.
  onSwitchCamera.raise(true);
  select_camera(newCamera);
}

void RenderForCamera::ResetFOV() {
  camera3d->field_of_view = 48.725f;
  log_info("ReSetFOV");
}

void RenderForCamera::ReSetBackGroud() {
  hide_preview();
  ResetFOV();
}

Routine RenderForCamera::delaySet() {
  // Fitted before the wait, so the background has its size and turn when it appears.
  fit();
  for (int frame = 0; frame < 3; ++frame) co_await end_of_frame();
  show_preview();
}

}  // namespace Zandory
