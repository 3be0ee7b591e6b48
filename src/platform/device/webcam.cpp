/*
 * Presents the one source of the camera service as two webcams, told apart by facing name, and
 * starts a feed on it.
 */
#include "platform/device/webcam.h"

#include "platform/device/device_camera.h"

namespace Zandory {

std::vector<std::string> webcam_devices() {
  if (camera_service().source.empty()) return {};
  return {name_of(Facing::front), name_of(Facing::rear)};
}

std::unique_ptr<CameraFeed> start_webcam(const std::string& name, Size size, int frame_rate) {
  auto feed = std::make_unique<CameraFeed>(camera_service().source);
  // Any name but the front one plays unmirrored.
  feed->play({.size = size, .frame_rate = static_cast<float>(frame_rate), .mirror_x = name == name_of(Facing::front)});
  return feed;
}

}  // namespace Zandory
