#pragma once

#include "platform/core/math.h"

namespace Zandory {

class Object;

/// Where an object is. The three fields are relative to its parent; the functions work in the world.
class Transform {
 public:
  explicit Transform(const Object& object) : object_(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 local_position{0};
  Quat local_rotation = no_rotation;
  Vec3 local_scale{1};

  Vec3 local_euler() const { return to_euler(local_rotation); }
  void set_local_euler(Vec3 degrees) { local_rotation = from_euler(degrees); }
  void set_local(Vec3 position, Vec3 euler = Vec3(0), float scale = 1);

  Mat4 local_matrix() const { return compose(local_position, local_rotation, local_scale); }
  /// From this object's space to the world.
  Mat4 matrix() const { return precise_matrix(); }
  PreciseMat4 precise_matrix() const;

  Vec3 position() const;
  void set_position(Vec3 position);
  Quat rotation() const;
  void set_rotation(Quat rotation);
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  /// Turns about the object's own axes.
  void rotate(Vec3 euler);
  void rotate_around(Vec3 point, Vec3 axis, float degrees);
  void look_at(Vec3 point) { set_rotation(look_rotation(point - position())); }

 private:
  const Transform* parent() const;

  const Object& object_;
};

}  // namespace Zandory
