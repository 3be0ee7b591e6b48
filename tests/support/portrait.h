// Grey frames made from two portraits, in which the true place of every face is known.
#pragma once

#include <opencv2/core/mat.hpp>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/storage/files.h"
#include "support/pulls.h"

namespace Zandory {

/// Whose picture: an astronaut, and an officer who wears spectacles. Both are in the public domain.
enum class Person { astronaut, officer };

/// One face in an upright frame, of 720 by 1280 unless another size is asked for.
struct Sitter {
  /// The point between the eyes, in pixels from the bottom left.
  Vec2 eyes{360, 700};
  /// From temple to temple.
  float width = 240;
  /// Of the line through the eyes, in degrees anticlockwise.
  float roll = 0;
  /// Painted over.
  bool eyes_shut = false;
  Person person = Person::astronaut;
  Pull pull = Pull::none;
};

inline constexpr Size portrait_frame{720, 1280};

/// The frame, top row first. `noise` is the standard deviation of the sensor's, which differs from call to call.
cv::Mat photograph(const std::vector<Sitter>& sitters, float noise = 0, Size size = portrait_frame);

/// As the camera would hand it to the tracker: RGBA, bottom row first, lying `turns` quarter turns anticlockwise.
cv::Mat on_sensor(const cv::Mat& frame, int turns);

/// Writes frames as a video of 30 a second.
void write_clip(const std::string& path, const std::vector<cv::Mat>& frames);

/// The bytes for `trk_Setup`.
Bytes tracker_model();

}  // namespace Zandory
