#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <optional>

namespace FacePlugin {

/// A low-pass filter for a float or a vector that smooths hard at rest and lets real movement straight through.
template <typename T>
class Steady {
 public:
  Steady() = default;
  /// `at_rest` is the share of a new sample that is taken while nothing moves.
  explicit Steady(float at_rest) : at_rest_(at_rest) {}

  /// `noise` is the size of a change that is as likely to be jitter as movement.
  T update(const T& sample, float noise) {
    if (!value_) value_ = sample;
    // Jitter cancels out in the averaged difference; movement adds up.
    drift_ = glm::mix(drift_, sample - *value_, 0.5f);
    const float speed = glm::dot(drift_, drift_) / (noise * noise);
    value_ = glm::mix(*value_, sample, glm::mix(at_rest_, 1.0f, speed / (1 + speed)));
    return *value_;
  }

 private:
  float at_rest_ = 0.2f;
  std::optional<T> value_;
  T drift_{};
};

}  // namespace FacePlugin
