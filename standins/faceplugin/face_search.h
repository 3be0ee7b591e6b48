#pragma once

#include <vector>

#include "face_model.h"
#include "picture.h"

namespace FacePlugin {

/// The search for faces that lie one way up, spread evenly over frames: large faces first, then ever smaller ones.
class FaceSearch {
 public:
  /// A round over the whole picture takes no more steps than this: 0.4 s of camera frames.
  static constexpr int steps_in_round = 12;

  /// For faces of at least `smallest` pixels that lie `turns` quarter turns anticlockwise in a picture of `size`.
  FaceSearch(cv::Size size, int turns, float smallest);

  /// Searches the next share of the picture. What it returns is worth a closer look, no more.
  std::vector<Detection> step(FaceModel& model, const Picture& picture);

 private:
  /// A strip across the upright picture at one scale.
  struct Band {
    Point offset;  // Of its centre from the picture's.
    Point step;
    cv::Size size;
  };

  std::vector<std::vector<Band>> steps_;
  size_t next_ = 0;
};

}  // namespace FacePlugin
