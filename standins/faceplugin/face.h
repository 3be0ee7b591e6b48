#pragma once

#include <glm/vec4.hpp>

#include "expression.h"
#include "face_fit.h"
#include "head_pose.h"

namespace FacePlugin {

/// One face from the frame in which it was found until it is lost: its latest fit and what is read from it, smoothed.
class Face {
 public:
  explicit Face(int identifier) : identifier_(identifier) {}

  void update(const Fit& fit, const Picture& picture, const HeadShape& head, const Lens& lens, bool adapt);

  /// Notes a frame in which the face was not seen, and returns how many there have been in a row.
  int miss() { return ++misses_; }

  /// Where to look in the next frame.
  Box expected_box() const;

  int identifier() const { return identifier_; }
  const Fit& fit() const { return fit_; }
  const HeadPose& pose() const { return pose_; }
  const Expression& expression() const { return expression_; }

 private:
  void smooth(const HeadPose& pose, float score);

  int identifier_;
  int misses_ = 0;
  Fit fit_;
  Point velocity_;
  HeadPose pose_;
  Expression expression_;

  ExpressionReader reader_;
  Steady<glm::vec2> direction_{0.1f};
  Steady<float> distance_{0.06f};
  Steady<glm::vec4> rotation_{0.05f};
};

}  // namespace FacePlugin
