#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace Zandory {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
/// For the way from an object to a camera: things are kept 20,000 units out, where a float is coarser than a pixel.
using PreciseMat4 = glm::dmat4;
/// Its constructor takes w first.
using Quat = glm::quat;
/// Red, green, blue and straight alpha from 0 to 1, as they should look on screen.
using Color = glm::vec4;

/// Whole pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

inline constexpr Quat no_rotation{1, 0, 0, 0};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color transparent{0, 0, 0, 0};

/// The turn about z, then x, then y.
Quat from_euler(Vec3 degrees);
/// The inverse of `from_euler`, each angle in 0..360.
Vec3 to_euler(Quat rotation);
/// No rotation when the axis is zero.
Quat angle_axis(float degrees, Vec3 axis);
/// Turns +z to `forward`, with +y as near to `up` as it can be.
Quat look_rotation(Vec3 forward, Vec3 up = {0, 1, 0});
float angle_between(Quat a, Quat b);
/// Scales, then turns, then moves.
Mat4 compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 transform_point(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }
inline Vec3 transform_vector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return min() + size() / 2.0f; }
  bool contains(Vec2 point) const { return point.x >= x && point.y >= y && point.x < max().x && point.y < max().y; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};

  Vec3 at(float distance) const { return origin + direction * distance; }
};

/// A box along the axes; empty until something is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) / 2.0f; }
  Vec3 size() const { return max - min; }

  void add(Vec3 point) { add(Bounds{point, point}); }
  void add(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }

  /// The box around this one after it has been transformed.
  Bounds transformed(const Mat4& matrix) const;
  /// How far along `ray` it enters the box; nothing when it misses or starts inside.
  std::optional<float> entry(const Ray& ray) const;
};

}  // namespace Zandory
