#pragma once

#include <string_view>
#include <vector>

#include "tracker.h"

namespace FacePlugin {

/// The result called `name` in the axes that `trk_GetFaceInfo` promises; empty for an unknown name.
std::vector<float> face_result(const Tracker& tracker, const Face& face, std::string_view name);

}  // namespace FacePlugin
