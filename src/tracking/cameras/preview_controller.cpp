/*
 * Asks for permission, sets up and plays a camera, then leaves each started preview to a signal
 * handler that shows and fits it.
 */
#include "tracking/cameras/preview_controller.h"

namespace Zandory {

Routine PreviewController::InitCamera() {
  // Once a camera is selected the background may already be turned, so its rotation no longer
  // serves as the base.
  if (RawImg_BackGroud && !camera_service().selected()) remember_base_rotation();
  CameraService& service = camera_service();
  co_await service.request_permission();
  if (!service.permitted) co_return;
  select_first_camera();
  if (!camera_selected()) co_return;

  DeviceCamera& camera = *service.selected();
  camera.preview_resolution = size_of(previewResolution);
  camera.photo_resolution = size_of(photoResolution);
  camera.framerate = framerate;
  service.play();

  // Drops the connection of an earlier run, or each preview would be handled twice.
  service.preview_started.disconnect(this);
  service.preview_started.connect(this, [this] {
    show_preview();
    log_preview_size();
    fit();
    preview_shown();
  });
}

}  // namespace Zandory
