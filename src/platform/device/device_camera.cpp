/*
 * Presents one `CameraFeed` as a front and a rear camera. `cameras` opens the feed on first use,
 * `select` picks a camera, and `play` turns its settings into a `Sensor` for the feed. `update`
 * then moves the feed on and announces the first frame after each start. Without a selection, an
 * open feed and permission, `play` does nothing.
 */
#include "platform/device/device_camera.h"

#include <algorithm>

#include "platform/core/log.h"

namespace Zandory {

Size size_of(ResolutionPreset preset) {
  switch (preset) {
    case ResolutionPreset::lowest: return {640, 360};
    case ResolutionPreset::medium: return {1280, 720};
    default: return {1920, 1080};
  }
}

const char* name_of(Facing facing) { return facing == Facing::front ? "Front" : "Rear"; }

Routine CameraService::request_permission() const {
  co_await next_frame();
  if (!permitted) log_fault("The user has not allowed the use of the camera");
}

std::span<DeviceCamera> CameraService::cameras() {
  if (!feed_ && !unreadable_ && !source.empty()) {
    guarded("Opening the camera", [&] { feed_ = std::make_unique<CameraFeed>(source); });
    // A source that failed is not tried again on each call; `release` clears the mark.
    unreadable_ = !feed_;
  }
  return feed_ ? cameras_ : std::span<DeviceCamera>();
}

DeviceCamera* CameraService::camera(Facing facing) {
  const std::span<DeviceCamera> all = cameras();
  const auto found = std::ranges::find(all, facing, &DeviceCamera::facing);
  return found == all.end() ? nullptr : &*found;
}

void CameraService::select(DeviceCamera* camera) {
  selected_ = camera;
  // While nothing plays, the choice is only stored for the next `play`.
  if (!feed_ || !feed_->playing()) return;
  camera ? play() : pause();
}

void CameraService::set_mirroring(bool x, bool y) {
  if (x == mirror_x_ && y == mirror_y_) return;
  mirror_x_ = x;
  mirror_y_ = y;
  // Selecting the same camera again hands a running feed the new mirroring.
  select(selected_);
}

void CameraService::play() {
  if (!selected_ || !feed_ || !permitted) return;
  if (verbose) log_info("{} plays", selected_->name);
  feed_->play({.size = selected_->preview_resolution,
               .frame_rate = static_cast<float>(selected_->framerate),
               .top = faces_front() ? Sensor::Top::left : Sensor::Top::right,
               .mirror_x = mirror_x_,
               .mirror_y = mirror_y_});
  starting_ = true;
}

void CameraService::pause() {
  if (verbose) log_info("The camera pauses");
  if (feed_) feed_->pause();
}

void CameraService::release() {
  if (verbose) log_info("The camera is released");
  feed_.reset();
  selected_ = nullptr;
  unreadable_ = mirror_x_ = mirror_y_ = false;
}

void CameraService::update() {
  if (!feed_) return;
  feed_->update();
  // The frame is tested first, so `starting_` stays set until one has come, and the signal is
  // raised once for each start.
  if (feed_->has_new_frame() && std::exchange(starting_, false)) preview_started.raise();
}

}  // namespace Zandory
