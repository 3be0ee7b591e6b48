/*
 * Lays a canvas over its pixels and walks its object tree for two ends: painting and finding what
 * a touch hits. Both use `visit_graphics`, so the order of hits matches the order of drawing.
 * `submit` fills `painter_` and queues a draw that replays it later. The free `graphic_at` asks
 * the canvases from the front to the back.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <glm/mat2x2.hpp>

#include "platform/core/world.h"
#include "platform/device/device.h"

namespace Zandory {
namespace {

Rect box_around(const Panel::Frame& frame) {
  const Bounds box = Bounds{Vec3(frame.rect.min(), 0), Vec3(frame.rect.max(), 0)}.transformed(frame.to_canvas);
  return box.empty() ? Rect() : Rect{box.min.x, box.min.y, box.size().x, box.size().y};
}

// Rectangles that lie apart give size 0, not a negative one: 0 to 10 against 20 to 30 starts at 20
// with max(10 - 20, 0).
Rect overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.min(), b.min());
  const Vec2 size = glm::max(glm::min(a.max(), b.max()) - low, 0.0f);
  return {low.x, low.y, size.x, size.y};
}

}  // namespace

// On 1920 x 1080 pixels with a reference of 1000 x 720, keeping the height gives 1.5, keeping the
// width 1.92.
float Canvas::scale() const {
  if (!reference_size) return 1;
  return keeps_height ? pixels().height / reference_size->y : pixels().width / reference_size->x;
}

Rect Canvas::rect() const {
  const Vec2 size = pixels().size() / scale();
  return {-size.x / 2, -size.y / 2, size.x, size.y};
}

Ref<Graphic> Canvas::graphic_at(Vec2 pixel) {
  const Vec2 point = from_screen(pixel);
  Ref<Graphic> topmost;
  visit_graphics(object(), {rect()}, rect(), [&](Graphic& graphic, const Panel::Frame& frame, const Rect& clip) {
    if (graphic.takes_touches && clip.contains(point) &&
        graphic.covers(frame.rect, flat_inverse(frame.to_canvas, point))) {
      // Later graphics lie over earlier ones, so the last match wins.
      topmost = graphic;
    }
  });
  return topmost;
}

void Canvas::submit(const View& view, std::vector<Draw>& draws) {
  if (view.camera != camera.get()) return;
  const Rect whole = rect();
  painter_.begin(scale());
  visit_graphics(object(), {whole}, whole, [this](Graphic& graphic, const Panel::Frame& frame, const Rect& clip) {
    const Rect seen = overlap(box_around(frame), clip);
    if (graphic.color.a <= 0 || seen.width <= 0 || seen.height <= 0) return;
    painter_.place(frame.to_canvas, clip);
    graphic.paint(painter_, frame.rect);
  });

  // The canvas always fills the view, so only its depth needs the camera's projection.
  const Vec4 plane = view.projection * Vec4(0, 0, camera ? plane_distance : 0, 1);
  // Maps the canvas to -1 to 1: with a width of 1280, x = 640 becomes 1. The zero scale puts
  // everything at the plane's one depth.
  const Mat4 to_view = compose({0, 0, plane.z / plane.w}, no_rotation, {2 / whole.width, 2 / whole.height, 0});
  // Captures the canvas, not the geometry: it must live, and `painter_` stay as filled, until the
  // draw has run.
  draws.push_back({true, order, plane_distance, [this, to_view] { painter_.draw(to_view); }});
}

Rect Canvas::pixels() const {
  const auto [width, height] = device().screen;
  return camera ? camera->pixels() : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void Canvas::visit_graphics(Object& object, const Panel::Frame& frame, Rect clip, const Visit& visit) {
  object.each<Graphic>([&](Graphic& graphic) {
    if (graphic.active()) visit(graphic, frame, clip);
  });
  // Comes after the object's own graphics, so a clipping panel cuts its descendants but not
  // itself. `clip` is a copy, so siblings of this object keep theirs.
  if (const Ref<Panel> panel = object.get<Panel>(); panel && panel->clips) clip = overlap(clip, box_around(frame));
  for (int index = 0; index < object.child_count(); ++index) {
    Object& child = *object.child(index);
    if (child.active() && !child.doomed()) visit_graphics(child, frame.of_child(child), clip, visit);
  }
}

Ref<Graphic> graphic_at(Vec2 pixel) {
  std::vector<Ref<Canvas>> canvases = world().active<Canvas>();
  std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
    return canvas->camera && (!canvas->camera->active() || canvas->camera->target);
  });
  // Sorts back to front: by camera order, then canvas order, with canvases without a camera last.
  // Keys (false, 0, 5), (false, 1, 0), (true, 0, -3) are thus tried from the third to the first.
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
    return std::tuple(!canvas->camera, canvas->camera ? canvas->camera->order : 0, canvas->order);
  });
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    if (Ref<Graphic> found = (*canvas)->graphic_at(pixel)) return found;
  }
  return nullptr;
}

// Undoes the shift, then the 2 x 2 part, ignoring depth: with scale 2 and shift (10, 0), (14, 6)
// comes from (2, 3).
Vec2 flat_inverse(const Mat4& matrix, Vec2 point) {
  return glm::inverse(glm::mat2(matrix)) * (point - Vec2(matrix[3]));
}

}  // namespace Zandory
