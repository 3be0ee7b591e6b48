/*
 * Does the arithmetic of rotations, matrices and boxes on glm types. Euler angles go to
 * quaternions and back in one fixed order, and a zero axis or direction gives no rotation where
 * normalizing it would give NaN.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace Zandory {
namespace {

float wrapped_degrees(double radians) {
  // Rounding must not turn a zero into 359.9999: callers branch on which half of the circle an angle lies in.
  constexpr double noise = 1e-4;
  const double degrees = glm::degrees(radians);
  // So -90 becomes 270, while -0.00005 lies within the noise and becomes 0.
  return static_cast<float>(degrees < -noise ? degrees + 360 : std::max(degrees, 0.0));
}

}  // namespace

Quat from_euler(Vec3 degrees) {
  return angle_axis(degrees.y, {0, 1, 0}) * angle_axis(degrees.x, {1, 0, 0}) * angle_axis(degrees.z, {0, 0, 1});
}

Vec3 to_euler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // This is the cosine of x without its sign, so x lies in -90..90 before wrapping: a turn of 100
  // about x alone comes back as (80, 180, 180).
  const double level = std::hypot(m[0][1], m[1][1]);
  const float x = wrapped_degrees(std::atan2(-m[2][1], level));
  // Looking straight up or down, y and z turn about the same axis: y takes all of it.
  if (level < 1e-5) return {x, wrapped_degrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {x, wrapped_degrees(std::atan2(m[2][0], m[2][2])), wrapped_degrees(std::atan2(m[0][1], m[1][1]))};
}

Quat angle_axis(float degrees, Vec3 axis) {
  const float length = glm::length(axis);
  return length > 0 ? glm::angleAxis(glm::radians(degrees), axis / length) : no_rotation;
}

Quat look_rotation(Vec3 forward, Vec3 up) {
  if (glm::length(forward) == 0) return no_rotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // With up along forward the cross product vanishes and another axis stands in. Looking straight
  // up that is -z, straight down +z, and in both cases x stays (1, 0, 0).
  if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -z.y), z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float angle_between(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same turn, so the absolute w picks the shorter way: 0
  // and 270 degrees about one axis are 90 apart.
  return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  if (empty()) return {};
  // Absolute entries add up the farthest reach along each axis: half sizes (2, 1, 1) turned 90
  // degrees about z become (1, 2, 1).
  const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
  const Vec3 middle = transform_point(matrix, center());
  const Vec3 half = reach * (size() / 2.0f);
  return {middle - half, middle + half};
}

std::optional<float> Bounds::entry(const Ray& ray) const {
  float enter = std::numeric_limits<float>::lowest();
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them, and dividing by its zero could give
    // NaN.
    if (ray.direction[axis] == 0) {
      if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis]) return std::nullopt;
      continue;
    }
    const float a = (min[axis] - ray.origin[axis]) / ray.direction[axis];
    const float b = (max[axis] - ray.origin[axis]) / ray.direction[axis];
    // The ray is inside from its last entry over the axes to its first exit. Distances count
    // lengths of the direction: from 0 with direction 2, a side over 4..6 is entered at 2 and left
    // at 3.
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  if (empty() || enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

}  // namespace Zandory
