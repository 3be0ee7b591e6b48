/*
 * Picks a device camera and lays its preview over the background picture, for the controllers
 * built on this class. The selection is held by the camera service, so the helpers act on whatever
 * is selected there at the time. Fitting starts from the remembered base rotation, which has to be
 * taken before the first fit turns the picture.
 */
#include "tracking/cameras/camera_controller.h"

#include "platform/device/device.h"
#include "platform/ui/canvas.h"
#include "tracking/util.h"

namespace Zandory {

void CameraController::awake() {
  device().pause_changed.connect(this, [this](bool paused) {
    log_info("{}", paused ? "Pause" : "Start");
    if (paused) app_paused();
  });
}

void CameraController::select_first_camera() const {
  CameraService& service = camera_service();
  service.verbose = verbose;
  // Either lookup may find no camera, so callers check `camera_selected()` before they use the
  // selection.
  DeviceCamera* wanted = service.camera(facing);
  service.select(wanted ? wanted : service.camera(Facing::rear));
}

bool CameraController::camera_selected() {
  if (!camera_service().selected()) log_fault("No camera detected!");
  return camera_service().selected() != nullptr;
}

void CameraController::select_camera(int number) {
  CameraService& service = camera_service();
  if (!service.selected()) return;
  const std::span<DeviceCamera> all = service.cameras();
  // The distance from the start of the array is the selected camera's index. With three cameras
  // and the last one selected, -1 gives 2 + 1 = 3, which the remainder wraps to 0; a `number` of 4
  // gives 1.
  const std::size_t next = number < 0 ? service.selected() - all.data() + 1 : number;
  service.select(&all[next % all.size()]);
}

void CameraController::fit_background(Facing flipped) const {
  const DeviceCamera* camera = camera_service().selected();
  if (!camera || !RawImg_BackGroud) return;
  Panel& panel = RawImg_BackGroud->panel();
  const float height = panel.canvas()->reference_size.value().y;
  const float aspect = static_cast<float>(camera->preview_resolution.width) / camera->preview_resolution.height;
  const int quarter_turns = camera_service().orientation();
  // The size is that before the turn. For a height of 1000 and a 1280 by 720 preview, an even
  // number of quarter turns gives about 1778 by 1000. An odd number gives 1000 by 562.5, whose
  // long side then stands upright and still fills the height.
  panel.size = quarter_turns % 2 == 1 ? Vec2(height, height / aspect) : Vec2(height * aspect, height);

  const bool front = camera->facing == Facing::front;
  // A front camera normally turns forward and a rear one backward; each of the two phone models
  // tested for reverses one of these.
  const bool forward = front ? !Util::isNexus6() : Util::isNexus5X();
  RawImg_BackGroud->uv = camera->facing == flipped ? Rect{0, 1, 1, -1} : Rect{0, 0, 1, 1};
  // Built from the remembered rotation and not the present one, so repeated fits do not add up.
  panel.transform().set_rotation(baseRotation * angle_axis(90.0f * quarter_turns, {0, 0, forward ? 1 : -1}));
}

void CameraController::show_preview() const {
  if (!RawImg_BackGroud) return log_error("The background image is not set");
  const CameraFeed* preview = camera_service().preview();
  if (!preview) return;
  RawImg_BackGroud->texture = preview->texture();
  RawImg_BackGroud->object().set_active(true);
}

void CameraController::hide_preview() const {
  if (!RawImg_BackGroud) return;
  RawImg_BackGroud->object().set_active(false);
  RawImg_BackGroud->texture = nullptr;
}

void CameraController::log_preview_size() {
  // Needs a selected camera, which is not checked here.
  const auto [width, height] = camera_service().selected()->preview_resolution;
  log_info("Preview started with dimensions: {},{}", width, height);
}

void CameraController::log_preview_texture() const {
  if (RawImg_BackGroud && RawImg_BackGroud->texture) {
    log_info("RawImg_BackGroud.TexturePtr= {}", RawImg_BackGroud->texture->native());
  }
}

}  // namespace Zandory
