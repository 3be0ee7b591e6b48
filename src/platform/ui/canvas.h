#pragma once

#include <optional>

#include "platform/render/camera.h"
#include "platform/ui/graphic.h"

namespace Zandory {

/// The root of a UI: a rectangle with its origin in the middle that fills the screen, or a camera's view. Graphics are
/// drawn in the order of the hierarchy, each over the last. Where its own object is does not matter.
class Canvas final : public Drawable {
 public:
  /// The one camera that draws it. Without one, it lies over everything on the screen.
  Ref<Camera> camera;
  /// How far in front of the camera it stands: what is nearer hides it.
  float plane_distance = 100;
  /// Higher is drawn later. A camera's canvas with an order below 0 goes behind all else that blends.
  int order = 0;

  /// The size it was designed for. Without one, a unit is a pixel.
  std::optional<Vec2> reference_size;
  /// Whether it keeps the reference height rather than the reference width.
  bool keeps_height = false;

  /// Pixels to a unit.
  float scale() const;
  Rect rect() const;
  Vec2 to_screen(Vec2 point) const { return pixels().center() + point * scale(); }
  Vec2 from_screen(Vec2 pixel) const { return (pixel - pixels().center()) / scale(); }

  /// The topmost graphic at a screen pixel that takes touches.
  Ref<Graphic> graphic_at(Vec2 pixel);

  void submit(const View& view, std::vector<Draw>& draws) override;

 private:
  using Visit = std::function<void(Graphic&, const Panel::Frame&, const Rect& clip)>;

  Rect pixels() const;
  static void visit_graphics(Object& object, const Panel::Frame& frame, Rect clip, const Visit& visit);

  Painter painter_;
};

/// The same among all canvases on the screen.
Ref<Graphic> graphic_at(Vec2 pixel);

/// The point of the plane that a matrix takes to `point`; not finite when it flattens the plane.
Vec2 flat_inverse(const Mat4& matrix, Vec2 point);

}  // namespace Zandory
