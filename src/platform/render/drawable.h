#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/layer.h"
#include "platform/core/math.h"

namespace Zandory {

class Camera;

/// One pass over the scene.
struct View {
  /// Null in the last pass over the screen, which is for overlays: there, view space is screen pixels.
  const Camera* camera = nullptr;
  LayerMask mask;
  PreciseMat4 from_world{1};
  Mat4 projection{1};
  /// The pixels of the target that it fills.
  Rect pixels;
};

/// Something to draw in a view. Opaque draws go first, near to far; then blended ones by `order`, far to near.
struct Draw {
  bool blended = false;
  int order = 0;
  /// Distance along the view.
  float depth = 0;
  std::function<void()> run;
};

/// A component that shows in views while it is active.
class Drawable : public Component {
 public:
  /// Adds its draws if it shows in this view. They run before `submit` is called again.
  virtual void submit(const View& view, std::vector<Draw>& draws) = 0;
};

/// Draws every drawable into the bound framebuffer, which the view's target has prepared.
void draw_view(const View& view);

}  // namespace Zandory
