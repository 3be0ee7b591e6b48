/*
 * Runs the device camera for the face tracker and matches the 3D camera's field of view to the
 * focal length that the tracker finds. When the tracker is ready, a camera is chosen and started,
 * the background fitted and face tracking turned on; updates then show the preview and pass on new
 * frames. A switch selects and fits again, and has the avatars updated some frames later. The
 * handles `fovcor` and `pending_rebuild_` let it stop routines begun for the former camera.
 * Tracker items are kept apart from this, in a table of slots.
 */
#include "tracking/cameras/render_to_model.h"

#include <cmath>

#include "platform/device/device.h"
#include "shell/home_native.h"
#include "tracking/face_plugin.h"
#include "tracking/face_tracking_worker.h"
#include "tracking/multi_face/tovika_charactor.h"
#include "tracking/singleton.h"

namespace Zandory {
namespace {

/// The first face's, or 0 while there is none.
float tracked_focal_length() {
  const Ref<FaceTrackingWorker> worker = FaceTrackingWorker::tracking(0);
  return worker ? worker->m_focallength[0].m_data[0] : 0;
}

void leave_photo_mode() {
  Singleton::GetInstance().bTovikaForPhoto = Singleton::GetInstance().bNotRenderPetrula = false;
}

void tell_host_the_facing() { HomeNative::_orvelCameraFrontNow(camera_service().faces_front()); }

}  // namespace

void RenderToModel::awake() {
  CameraController::awake();
  on_message("ChangeCameraFront", &RenderToModel::ChangeCameraFront);
  device().focus_changed.connect(this, [this](bool focus) {
    log_info("RenderToModel focus => {}", focus);
    if (!focus) camera_service().pause();
    // Focus may return while `InitCamera` still waits for permission, so the camera is played only
    // once it has been set up.
    if (focus && bCameraInitFinish) camera_service().play();
  });
}

void RenderToModel::start() {
  Singleton::GetInstance().clearAllAvatar();
  leave_photo_mode();  // Already now, since the avatars may be built before the camera has started.
  FaceTrackingWorker::when_ready({this, [this](FaceTrackingWorker&) {
                                    // Taken before `InitCamera`, whose fit turns the background
                                    // starting from this rotation.
                                    if (RawImg_BackGroud) remember_base_rotation();
                                    run(InitCamera());
                                  }});
}

Routine RenderToModel::InitCamera() {
  CameraService& service = camera_service();
  co_await service.request_permission();
  // The host gets its report of the facing even when permission is refused.
  if (!service.permitted) co_return tell_host_the_facing();

  select_first_camera();
  // The host's answer overrides the choice made from `facing` in the line before.
  service.select(service.camera(HomeNative::_orvelARInitWithFrontCamera() == "0" ? Facing::rear : Facing::front));
  if (!camera_selected()) co_return;
  // The one model named here keeps the resolution its camera already has. The others get the
  // medium preset, whatever the scene has put in `previewResolution`.
  if (device().model != "samsung SM-G9009D") {
    previewResolution = ResolutionPreset::medium;
    service.selected()->preview_resolution = size_of(previewResolution);
  }
  service.selected()->framerate = framerate;
  service.play();

  leave_photo_mode();
  m_tex_created = false;
  log_preview_size();
  log_preview_texture();
  fit();
  onSwitchCamera.raise(false);
  FaceTrackingWorker::SetRunningMode(TRK_Mode_TrackFace);
  FacePlugin::trk_SetTongueTracking(1);
  // From here on, regained focus plays the camera again and `on_destroy` clears the tracker's
  // images.
  bCameraInitFinish = true;
  log_warning("Camera init finish");
  tell_host_the_facing();
}

void RenderToModel::update() {
  const CameraFeed* preview = camera_service().preview();
  // Without a new frame nothing is passed on, so the tracker does not get the same image twice.
  if (!camera_service().selected() || !preview || !preview->has_new_frame()) return;
  if (RawImg_BackGroud) show_preview();
  const Image& frame = preview->frame();
  FacePlugin::SetImage(frame.rgba.data(), 0, false, frame.size.width, frame.size.height);
}

void RenderToModel::on_disable() {
  FaceTrackingWorker::shared().OnInitOK.disconnect(this);
  camera_service().pause();
}

void RenderToModel::on_destroy() {
  camera_service().release();
  if (RawImg_BackGroud) RawImg_BackGroud->texture = nullptr;
  // The worker outlives this scene, and would go on publishing the faces of the last frame.
  if (bCameraInitFinish) FacePlugin::ClearImages();
}

void RenderToModel::ChangeCameraFront(const std::string& text) {
  log_info("ChangeCameraFront => {0}", text);
  SwitchCamera();
}

// The number is ignored: the switch goes between front and rear, by the facing now in use.
void RenderToModel::SwitchCamera(int) {
  CameraService& service = camera_service();
  if (!camera_selected()) return;
  if (mTovikaC) mTovikaC->ClearCurrentReceiveC();
  FacePlugin::trk_OnCameraChange();
  onSwitchCamera.raise(true);
  // Must come before `fit()`, which starts the routine only when none is held. One still waiting
  // on the former camera would keep a new one from starting.
  fovcor.stop();

  log_info("SwitchCamera => {0}", service.cameras().size());
  log_info("SwitchCamera Cur Facing => {0} {1}", name_of(service.selected()->facing), service.selected()->name);
  DeviceCamera* other = service.camera(service.faces_front() ? Facing::rear : Facing::front);
  other->preview_resolution = {1280, 720};
  service.select(other);
  log_info("SwitchCamera Now Facing => {0} {1}", name_of(other->facing), other->name);

  fit();
  // A second switch within three frames cancels the update of the first, so the avatars are
  // updated once, after the last switch.
  pending_rebuild_.stop();
  pending_rebuild_ = run(delaySetPreview());
  tell_host_the_facing();
}

Routine RenderToModel::delaySetPreview() {
  for (int frame = 0; frame < 3; ++frame) co_await next_frame();
  if (mTovikaC) mTovikaC->updateAllAvatarData();
}

void RenderToModel::fit() {
  fit_background(Facing::front);
  if (!fovcor) fovcor = run(match_field_of_view());
}

Routine RenderToModel::match_field_of_view() {
  // Also sets `last_focallength` to 0, so that the focal length found next counts as changed.
  ResetFOV();
  while (ifTrackPos && !(tracked_focal_length() > 0)) co_await end_of_frame();
  // Position tracking may have been turned off, or the selection lost, during the wait; the field
  // of view then stays at its default of 60.
  if (!ifTrackPos || !camera_service().selected()) co_return ResetFOV();

  const float focal_length = tracked_focal_length();
  if (std::abs(focal_length - last_focallength) > 0.0001f) {
    last_focallength = focal_length;
    // The remainder drops half turns: 90 and 270 degrees both come to 90, which lies in the
    // sideways band below, while 180 comes to 0.
    const float roll = std::fmod(to_euler(RawImg_BackGroud->transform().rotation()).z, 180.0f);
    const Vec2 size = RawImg_BackGroud->panel().size;
    // The panel's size ignores its turn, so the comparison is reversed for a sideways one: 1000 by
    // 562.5 turned by 90 degrees is seen as tall, not wide.
    const bool shown_wide = roll > 45 && roll < 135 ? size.x < size.y : size.x > size.y;
    const auto [width, height] = camera_service().selected()->preview_resolution;
    // The side of the frame that runs up the screen: for 1280 by 720 it is 720 when shown wide and
    // 1280 when shown tall.
    const float upright_side = shown_wide ? std::min(width, height) : std::max(width, height);
    // Half the side divided by the focal length, both in pixels, is the tangent of half the angle.
    // A side of 1280 with a focal length of 640 gives atan(1), 45 degrees, and so a field of view
    // of 90.
    camera3d->field_of_view = 2 * glm::degrees(std::atan(upright_side / (2 * focal_length)));
  }
  log_info("last_focallength={} R[0]={}", last_focallength, focal_length);
  log_info("camera3d.fieldOfView ={}", camera3d->field_of_view);
}

void RenderToModel::ResetFOV() {
  last_focallength = 0;
  camera3d->field_of_view = 60;
}

void RenderToModel::ReSetBackGroud() {
  if (!RawImg_BackGroud) return;
  hide_preview();
  ResetFOV();
}

Routine RenderToModel::delaySet() {
  fit();
  for (int frame = 0; frame < 3; ++frame) co_await end_of_frame();
  m_tex_created = false;
}

// `path` is taken by value because the routine goes on after its first wait, when the caller's
// string may be gone.
Routine RenderToModel::LoadItem(std::string path, int slotid) {
  log_info("LoadItem:{}", path);
  // A `slotid` outside the table throws `std::out_of_range` here, before anything is read.
  int& slot = itemid_tosdk.at(slotid);
  co_await next_frame();
  const Bytes package = read_file(path.starts_with("file://") ? path.substr(7) : path);
  co_await FaceTrackingWorker::trk_CreateItemFromPackage(package);
  // Asks for the index from the package just created, so the creation has to be awaited first.
  slot = FacePlugin::trk_getItemIdxFromPackage();
  // The whole table is handed over, so the ids in the other slots go along with the new one.
  FacePlugin::trk_setItemIds(itemid_tosdk.data(), SLOTLENGTH, nullptr);
}

bool RenderToModel::UnLoadItem(int slotid) {
  if (slotid < 0 || slotid >= SLOTLENGTH) {
    log_error("UnLoadItem Faild!!!");
    return false;
  }
  // The slot is set to 0 as its old id is passed on, so it does not keep the id of a destroyed
  // item. Unloading the same slot again passes 0.
  FacePlugin::trk_DestroyItem(std::exchange(itemid_tosdk[slotid], 0));
  return true;
}

}  // namespace Zandory
