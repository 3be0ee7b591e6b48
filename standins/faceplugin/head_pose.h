#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "geometry.h"

namespace FacePlugin {

/// A pinhole camera, in pixels.
struct Lens {
  Point centre;
  float focal_length = 1;
};

/// In millimetres, with x right, y down and z away from the camera. A head that looks straight back has no rotation.
struct HeadPose {
  glm::vec3 position{};  ///< Of the point between the eyes.
  glm::quat rotation{1, 0, 0, 0};
};

/// An average head, whose eyes are 68 mm apart.
class HeadShape {
 public:
  /// From the point between the eyes to the top of the neck.
  static constexpr glm::vec3 to_neck{0, 60, 83};

  explicit HeadShape(const Landmarks& mean_shape);

  /// The pose that best explains the landmarks that expressions move least.
  HeadPose solve(const Landmarks& landmarks, const Box& box, const Lens& lens) const;

  /// The landmarks as seen from straight ahead: millimetres from the point between the eyes, y down.
  Landmarks from_the_front(const Landmarks& landmarks, const HeadPose& pose, const Lens& lens) const;

 private:
  std::array<glm::vec3, landmark_count> points_;
  Point eyes_in_box_;
  float box_size_;
};

}  // namespace FacePlugin
