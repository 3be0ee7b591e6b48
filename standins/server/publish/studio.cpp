/*
 * Photographs what stands in the scene with a temporary orthographic camera and scales the picture
 * down to an icon. take_icon either keeps the exact view and cuts it to a disc, or lets close_in
 * take a coarse picture first and reframe the camera around what it finds. Both ways then render
 * at twice the icon's side and go through as_icon, whose averaging smooths the edges.
 */
#include "publish/studio.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace Zandory {
namespace {

constexpr int icon_side = 160;
/// Fine lines such as lashes need more samples than the renderer takes by itself.
constexpr int photo_side = 2 * icon_side;
constexpr int viewfinder_side = 128;
constexpr float margin = 1.06f;
constexpr float distance = 3;

Image render(Camera& camera, int side) {
  RenderTarget target({side, side});
  camera.render_into(target);
  return target.read();
}

void close_in(Camera& camera) {
  const Image view = render(camera, viewfinder_side);
  Vec2 low(viewfinder_side), high(0);
  for (int y = 0; y < viewfinder_side; ++y) {
    for (int x = 0; x < viewfinder_side; ++x) {
      if (view.pixel(x, y).a == 0) continue;
      low = min(low, Vec2(x, y));
      high = max(high, Vec2(x + 1, y + 1));
    }
  }
  // A drawn pixel raises high.x to at least 1, so 0 means that the view was empty.
  if (high.x == 0) throw std::runtime_error("there is nothing to photograph");
  const float pixel = 2 * *camera.orthographic_size / viewfinder_side;
  // With a size of 1, a pixel is 2 / 128 = 0.015625 units. A box from (32, 64) to (96, 128) then
  // moves the camera by (0, 0.5) and makes the new size 0.53.
  const Vec2 shift = (low + high - Vec2(viewfinder_side)) / 2.0f * pixel;
  Transform& place = camera.transform();
  place.set_position(place.position() + place.rotation() * Vec3(shift, 0));
  camera.orthographic_size = std::max(high.x - low.x, high.y - low.y) / 2 * pixel * margin;
}

void cut_to_disc(Image& icon) {
  constexpr float middle = icon_side / 2.0f, radius = middle / margin;
  for (int y = 0; y < icon_side; ++y) {
    for (int x = 0; x < icon_side; ++x) {
      const float inside = radius - length(Vec2(x, y) + 0.5f - middle);
      icon.set_pixel(x, y, icon.pixel(x, y) * Color(1, 1, 1, std::clamp(inside + 0.5f, 0.0f, 1.0f)));
    }
  }
}

/// Weighted by alpha, so that no fringe comes of the transparent pixels.
Color average(const Image& picture, glm::ivec2 from, glm::ivec2 to) {
  Color sum = transparent;
  for (int y = std::max(from.y, 0); y < std::min(to.y, picture.size.height); ++y) {
    for (int x = std::max(from.x, 0); x < std::min(to.x, picture.size.width); ++x) {
      const Color pixel = picture.pixel(x, y);
      sum += Color(Vec3(pixel) * pixel.a, pixel.a);
    }
  }
  // Alpha is divided by the whole cell, so parts outside the picture count as transparent.
  return sum.a > 0 ? Color(Vec3(sum) / sum.a, sum.a / static_cast<float>((to.x - from.x) * (to.y - from.y))) : sum;
}

}  // namespace

Image take_icon(const Shot& shot) {
  Camera& camera = Object::create("Studio").add<Camera>();
  camera.background = transparent;
  camera.orthographic_size = shot.reach;
  camera.far_clip = 2 * distance;
  const Vec3 angles(0, 180 + shot.yaw, 0);
  // At yaw 0 the camera stands 3 units along +z from the centre and looks back at it.
  camera.transform().set_local(shot.centre - from_euler(angles) * Vec3(0, 0, distance), angles, 1);
  if (!shot.close_up) close_in(camera);

  Image icon = as_icon(render(camera, photo_side));
  if (shot.close_up) cut_to_disc(icon);
  camera.object().destroy_now();
  return icon;
}

Image as_icon(const Image& picture) {
  const glm::ivec2 size(picture.size.width, picture.size.height);
  const int side = std::max(size.x, size.y);
  // A 100 by 200 picture has a side of 200 and an offset of (-50, 0), which centres it between
  // transparent columns.
  const auto corner = [&](int x, int y) { return glm::ivec2(x, y) * side / icon_side + (size - side) / 2; };
  Image icon({icon_side, icon_side});
  for (int y = 0; y < icon_side; ++y) {
    for (int x = 0; x < icon_side; ++x) icon.set_pixel(x, y, average(picture, corner(x, y), corner(x + 1, y + 1)));
  }
  return icon;
}

}  // namespace Zandory
