#pragma once

#include <string_view>
#include <vector>

#include "tracker.h"

namespace FacePlugin {

/// The tracker's faces as they stood after the last frame that it finished: what the entry points report.
struct Results {
  std::vector<Face> faces;
  int turns = 0;
  Lens lens;
};

/// The result called `name` in the axes that `trk_GetFaceInfo` promises; empty for an unknown name.
std::vector<float> face_result(const Results& results, const Face& face, std::string_view name);

}  // namespace FacePlugin
