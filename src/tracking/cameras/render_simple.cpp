/*
 * Feeds webcam frames straight to the face tracker and shows the texture that the tracker draws.
 * The tracker's readiness leads to the permission request and the first webcam, after which each
 * update passes on a new frame if there is one. The background is bound to the output once, and a
 * pause clears that mark so that a later frame binds it again.
 */
#include "tracking/cameras/render_simple.h"

#include "platform/device/device.h"
#include "platform/device/device_camera.h"
#include "platform/device/webcam.h"
#include "tracking/face_plugin.h"
#include "tracking/face_tracking_worker.h"

namespace Zandory {

void RenderSimple::start() {
  FaceTrackingWorker::when_ready({this, [this](FaceTrackingWorker&) { run(InitCamera()); }});
  device().pause_changed.connect(this, [this](bool paused) {
    log_info("{}", paused ? "Pause" : "Start");
    if (paused) m_tex_created = false;
  });
}

Routine RenderSimple::InitCamera() {
  co_await camera_service().request_permission();
  if (!camera_service().permitted) co_return;
  if (webcam_devices().empty()) co_return log_fault("No Camera detected!");
  if (!wtex) SwitchCamera();
}

void RenderSimple::SwitchCamera() {
  if (!camera_service().permitted) return;
  // With A, B and C listed, calls go from none to A, from A to B, and from B back to A. With one
  // webcam running and no other, nothing changes.
  for (const std::string& name : webcam_devices()) {
    if (name == currentDeviceName) continue;
    wtex.reset();  // A device may not let two be open at once.
    wtex = start_webcam(name, {cameraWidth, cameraHeight}, cameraFrameRate);
    currentDeviceName = name;
    return;
  }
}

void RenderSimple::update() {
  if (!wtex) return;
  wtex->update();
  if (wtex->has_new_frame()) UpdateData(wtex->frame());
}

void RenderSimple::UpdateData(const Image& pixels) {
  FacePlugin::SetImage(pixels.rgba.data(), 0, false, pixels.size.width, pixels.size.height);
  if (m_tex_created) return;
  const int m_trk_texid = FacePlugin::trk_GetOutputTextureId();
  // The tracker may have no output yet for the first frames; each further frame asks again until
  // the id is above 0.
  if (m_trk_texid <= 0) return;

  log_info("The tracker's output is texture {}", m_trk_texid);
  RawImg_BackGroud->texture = Texture::wrap(m_trk_texid, pixels.size);
  RawImg_BackGroud->object().set_active(true);
  log_info("m_rendered_tex: {}", RawImg_BackGroud->texture->native());
  m_tex_created = true;
}

void RenderSimple::on_destroy() {
  // The worker outlives this scene, and would go on publishing the faces of the last frame.
  if (wtex) FacePlugin::ClearImages();
}

}  // namespace Zandory
