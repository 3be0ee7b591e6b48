#pragma once

#include <memory>
#include <optional>

#include "platform/render/drawable.h"
#include "platform/render/render_target.h"

namespace Zandory {

/// Looks along its object's +z. While active it draws in every frame; `render` draws on demand, active or not.
class Camera final : public Component {
 public:
  /// The first active camera with `is_main` set.
  static Ref<Camera> main();

  bool is_main = false;

  /// Vertical, in degrees.
  float field_of_view = 60;
  /// When set the camera is orthographic, and this is half the height that it sees.
  std::optional<float> orthographic_size;
  float near_clip = 0.1f;
  float far_clip = 1000;

  /// Cameras draw from the lowest order to the highest, each over the last.
  int order = 0;
  LayerMask mask = LayerMask::all();
  /// In fractions of the screen or target.
  Rect viewport{0, 0, 1, 1};
  /// Without one, what was drawn before shows through.
  std::optional<Color> background = black;
  /// Null for the screen.
  std::shared_ptr<RenderTarget> target;
  /// Raised when the camera has drawn, with the target and the pixels it filled: the place for full-screen effects.
  Signal<RenderTarget&, Rect> drawn;

  /// Draws into `target` now. Throws when there is none, or no GL context.
  void render();
  /// Draws into another target now, with the same viewport fractions.
  void render_into(RenderTarget& other);

  /// The pixels of the screen or target that it fills.
  Rect pixels() const;

  /// A screen point is in pixels, with its distance along the view as z.
  Vec3 world_to_screen(Vec3 point) const;
  Vec3 screen_to_world(Vec3 point) const;
  /// From the near plane through that pixel.
  Ray ray_through(Vec2 pixel) const;

  /// Half the height that the camera sees at that distance.
  float half_height_at(float distance) const;

 private:
  friend class Display;

  void draw(RenderTarget& into);
  Rect pixels_of(Size size) const;
  /// Its place and rotation in the world; scale does not count.
  PreciseMat4 to_world() const;
};

}  // namespace Zandory
