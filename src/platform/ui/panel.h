#pragma once

#include "platform/core/object.h"

namespace Zandory {

class Canvas;

/// Where a rectangle lies in its parent's, in canvas units with y up. Anchors and pivot are fractions from the bottom
/// left. Along an axis whose anchors differ, the rectangle stretches with its parent and `size` is added to that.
struct Placement {
  /// Of a fixed size, with the same point of it and of its parent `position` apart: (0, 1) is the top left.
  static Placement at(Vec2 point, Vec2 position, Vec2 size) { return {point, point, point, position, size}; }
  static Placement centered(Vec2 size, Vec2 position = Vec2(0)) { return at(Vec2(0.5f), position, size); }
  static Placement filling(float left = 0, float bottom = 0, float right = 0, float top = 0) {
    return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(left - right, bottom - top) / 2.0f, -Vec2(left + right, bottom + top)};
  }
  /// Bands across the whole width.
  static Placement top(float height, float gap = 0) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -gap}, {0, height}}; }
  static Placement bottom(float height, float gap = 0) { return {{0, 0}, {1, 0}, {0.5f, 0}, {0, gap}, {0, height}}; }

  Vec2 anchor_min{0.5f};
  Vec2 anchor_max{0.5f};
  Vec2 pivot{0.5f};
  /// From the anchors to the pivot.
  Vec2 position{0};
  Vec2 size{100};
};

/// Makes its object a rectangle of the UI. The object's transform turns and scales it about the pivot, and its local
/// position is added to `position`, so that clips and tweens can move it.
class Panel : public Component, public Placement {
 public:
  explicit Panel(const Placement& placement = {}) : Placement(placement) {}

  /// Cuts what is drawn below it, and where that can be touched, to the upright box around it.
  bool clips = false;

  /// A rectangle around the pivot, and the way from there to the canvas.
  struct Frame {
    Rect rect;
    Mat4 to_canvas{1};

    /// That of a child object; one without a panel has its parent's rectangle.
    Frame of_child(const Object& child) const;
  };

  /// As it is laid out now.
  static Frame frame_of(const Object& object);
  Rect rect() const { return frame_of(object()).rect; }

  Ref<Canvas> canvas() const;
  /// Between screen pixels and the space of `rect`. They throw for a panel that is on no canvas.
  Vec2 to_screen(Vec2 point) const;
  Vec2 from_screen(Vec2 pixel) const;
  Vec2 center_on_screen() const { return to_screen(rect().center()); }
};

}  // namespace Zandory
