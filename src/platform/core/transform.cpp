/*
 * Converts between local and world placement by climbing the parent chain on each call. Nothing is
 * cached, so a change to an ancestor's local fields shows at once.
 */
#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace Zandory {

void Transform::set_local(Vec3 position, Vec3 euler, float scale) {
  local_position = position;
  local_rotation = from_euler(euler);
  local_scale = Vec3(scale);
}

PreciseMat4 Transform::precise_matrix() const {
  const PreciseMat4 own = local_matrix();
  // The parent stands on the left because the object's own matrix applies first.
  return parent() ? parent()->precise_matrix() * own : own;
}

Vec3 Transform::position() const {
  return parent() ? transform_point(parent()->matrix(), local_position) : local_position;
}

void Transform::set_position(Vec3 position) {
  local_position = parent() ? transform_point(glm::inverse(parent()->matrix()), position) : position;
}

Quat Transform::rotation() const {
  const Quat own = glm::normalize(local_rotation);
  return parent() ? parent()->rotation() * own : own;
}

void Transform::set_rotation(Quat rotation) {
  // The conjugate inverts the parent's rotation because that has unit length. With the parent at
  // 90 degrees, a world 120 about the same axis is stored as 30.
  local_rotation = glm::normalize(parent() ? glm::conjugate(parent()->rotation()) * rotation : rotation);
}

void Transform::rotate(Vec3 euler) { local_rotation = glm::normalize(local_rotation * from_euler(euler)); }

void Transform::rotate_around(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = angle_axis(degrees, axis);
  set_position(point + turn * (position() - point));
  set_rotation(turn * rotation());
}

const Transform* Transform::parent() const { return object_.parent_ ? &object_.parent_->transform : nullptr; }

}  // namespace Zandory
