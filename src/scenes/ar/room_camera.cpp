/*
 * Asks for permission, selects the rear camera and plays it, then shows each new frame from
 * `update`. Without permission or a camera, `open` ends early and nothing is played.
 */
#include "scenes/ar/room_camera.h"

namespace Zandory::AR {

Routine RoomCamera::open() {
  CameraService& service = camera_service();
  co_await service.request_permission();
  if (!service.permitted) co_return;
  facing = Facing::rear;
  select_first_camera();
  if (!camera_selected()) co_return;
  // Set before `play`, so that the feed starts at this resolution.
  service.selected()->preview_resolution = size_of(ResolutionPreset::medium);
  service.play();
  remember_base_rotation();
  fit_background(Facing::front);
}

void RoomCamera::update() {
  const CameraFeed* preview = camera_service().preview();
  if (preview && preview->has_new_frame()) show_preview();
}

}  // namespace Zandory::AR
