/*
 * Finds where a UI object lies by climbing to the nearest canvas and composing frames on the way
 * back down. Nothing is cached, so a query sees the anchors and transforms of that moment and
 * costs a climb through the parents.
 */
#include "platform/ui/panel.h"

#include "platform/ui/canvas.h"

namespace Zandory {

Panel::Frame Panel::Frame::of_child(const Object& child) const {
  const Transform& own = child.transform;
  const Ref<Panel> panel = child.get<Panel>();
  if (!panel) return {rect, to_canvas * own.local_matrix()};

  // Anchors 0 and 1 in a parent 200 wide, with a `size` of -20, give a width of 180.
  const Vec2 size = (panel->anchor_max - panel->anchor_min) * rect.size() + panel->size;
  const Vec2 anchor = rect.min() + glm::mix(panel->anchor_min, panel->anchor_max, panel->pivot) * rect.size();
  // The origin of the frame is the pivot, so rotation and scale act about it.
  const Vec2 corner = -panel->pivot * size;
  const Vec3 place = Vec3(anchor + panel->position, 0) + own.local_position;
  return {{corner.x, corner.y, size.x, size.y}, to_canvas * compose(place, own.local_rotation, own.local_scale)};
}

Panel::Frame Panel::frame_of(const Object& object) {
  if (const Ref<Canvas> canvas = object.get<Canvas>()) return {canvas->rect()};
  return (object.parent() ? frame_of(*object.parent()) : Frame{}).of_child(object);
}

Ref<Canvas> Panel::canvas() const { return object().first_above<Canvas>(); }

Vec2 Panel::to_screen(Vec2 point) const {
  return canvas()->to_screen(transform_point(frame_of(object()).to_canvas, Vec3(point, 0)));
}

Vec2 Panel::from_screen(Vec2 pixel) const {
  return flat_inverse(frame_of(object()).to_canvas, canvas()->from_screen(pixel));
}

}  // namespace Zandory
