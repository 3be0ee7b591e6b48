#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/camera_feed.h"

// The plain way to the device's cameras, beside the camera service: upright frames, and no selection or reports.
namespace Zandory {

/// None for a device without cameras. The first faces the user, and shows them as a mirror would.
std::vector<std::string> webcam_devices();

/// Its owner updates it in each frame. Throws when the camera cannot be read.
std::unique_ptr<CameraFeed> start_webcam(const std::string& name, Size size, int frame_rate);

}  // namespace Zandory
