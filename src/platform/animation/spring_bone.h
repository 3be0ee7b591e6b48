#pragma once

#include <vector>

#include "platform/core/object.h"

namespace Zandory {

/// Lets a chain of joints, from this object down through each first child, trail behind its parent's movement and
/// spring back. It behaves alike at any scale and frame rate, takes a leap of its parent without a jolt, and rests
/// while it is not active.
class SpringBone final : public Component {
 public:
  /// The share of the way back to rest that is gained as speed in each step.
  float stiffness = 0.1f;
  /// The share of its speed that is lost in each step.
  float damping = 0.2f;
  /// How far each joint may bend, in degrees.
  float limit = 30;

  /// Called by the frame.
  void advance(float seconds);

 private:
  struct Link {
    Ref<Object> joint;
    Quat rest;
    /// Where the next joint is in this one's space.
    Vec3 reach;
    /// Where that joint is in the world, and was a step ago.
    glm::dvec3 tip{0};
    glm::dvec3 previous_tip{0};
  };

  enum class Pass { settle, follow, step };

  void awake() override;
  void on_disable() override;
  void pose(const PreciseMat4& parent, Pass pass);
  bool leapt(const PreciseMat4& parent) const;

  std::vector<Link> links_;
  bool settled_ = false;
  double unspent_ = 0;
};

}  // namespace Zandory
