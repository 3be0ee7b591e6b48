/*
 * Derives a camera's view, projection and pixel area, and uses them to draw and to convert points
 * between screen and world. Both conversions share `pixels`, `half_height_at` and `to_world`, so
 * they undo each other. Positions are worked out in doubles and narrowed late.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/world.h"
#include "platform/device/device.h"

namespace Zandory {
namespace {

// Left-handed, with depth from -1 to 1 as GL expects. An orthographic half height of 5 at aspect 2
// spans -10 to 10 across.
Mat4 projection_of(const Camera& camera, float aspect) {
  if (!camera.orthographic_size) {
    return glm::perspectiveLH_NO(glm::radians(camera.field_of_view), aspect, camera.near_clip, camera.far_clip);
  }
  const float half = *camera.orthographic_size;
  return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, camera.near_clip, camera.far_clip);
}

}  // namespace

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : world().active<Camera>()) {
    if (camera->is_main) return camera;
  }
  return nullptr;
}

void Camera::render() {
  if (!target) throw std::logic_error("the camera has no target to render into");
  render_into(*target);
}

void Camera::render_into(RenderTarget& other) {
  const KeepFramebuffer keep;
  draw(other);
  // After `draw`, which raises `drawn`, so that effects added there are resolved too.
  other.resolve();
}

Rect Camera::pixels() const { return pixels_of(target ? target->size() : device().screen); }

Vec3 Camera::world_to_screen(Vec3 point) const {
  const Vec3 seen(glm::inverse(to_world()) * glm::dvec4(point, 1));
  const Rect area = pixels();
  // The factor is pixels per world unit at that depth: 1000 pixels of height and a half height of
  // 5 give 100.
  return {area.center() + Vec2(seen) * (area.height / 2 / half_height_at(seen.z)), seen.z};
}

Vec3 Camera::screen_to_world(Vec3 point) const {
  const Rect area = pixels();
  const Vec2 seen = (Vec2(point) - area.center()) * (half_height_at(point.z) * 2 / area.height);
  return Vec3(to_world() * glm::dvec4(seen, point.z, 1));
}

Ray Camera::ray_through(Vec2 pixel) const {
  const Vec3 origin = screen_to_world({pixel, near_clip});
  // The second point lies 100 units deeper, so rounding in the two positions hardly turns the ray.
  // An orthographic camera gets parallel rays.
  return {origin, glm::normalize(screen_to_world({pixel, near_clip + 100}) - origin)};
}

float Camera::half_height_at(float distance) const {
  return orthographic_size.value_or(distance * std::tan(glm::radians(field_of_view) / 2));
}

void Camera::draw(RenderTarget& into) {
  const Rect area = pixels_of(into.size());
  // An empty area would make the aspect meaningless. Nothing is cleared then, and `drawn` is not
  // raised.
  if (area.width < 1 || area.height < 1) return;
  into.begin(area);
  into.clear(background);
  draw_view({this, mask, glm::inverse(to_world()), projection_of(*this, area.width / area.height), area});
  drawn.raise(into, area);
}

Rect Camera::pixels_of(Size size) const {
  const Vec2 whole(size.width, size.height);
  // Edges are rounded, not sizes, so that neighbouring viewports meet: halves of 101 pixels become
  // 0 to 51 and 51 to 101.
  const Vec2 low = glm::round(glm::clamp(viewport.min(), 0.0f, 1.0f) * whole);
  const Vec2 high = glm::round(glm::clamp(viewport.max(), 0.0f, 1.0f) * whole);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

PreciseMat4 Camera::to_world() const {
  PreciseMat4 matrix = glm::mat4_cast(glm::dquat(transform().rotation()));
  // Takes only the position from the full matrix, so that view distances stay in world units
  // whatever the object's scale.
  matrix[3] = transform().precise_matrix()[3];
  return matrix;
}

}  // namespace Zandory
