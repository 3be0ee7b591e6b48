#pragma once

#include "platform/core/component.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"

// The booth's picture is a square as wide as the screen, at the top of it.
namespace Zandory::PhotoBooth {

inline float screen_width() { return static_cast<float>(device().screen.width); }
inline float screen_height() { return static_cast<float>(device().screen.height); }

/// A screen point, measured from the centre of the square.
inline Vec2 in_booth(Vec2 pixel) { return pixel - Vec2(screen_width() / 2, screen_height() - screen_width() / 2); }

/// The part of a background that fills the square unstretched: the whole of a square one, and of any other the middle,
/// as wide as it is high, so that it covers the square without bars.
inline Rect covering_square(Size picture) {
  const Vec2 size(picture.width, picture.height);
  const Vec2 share = std::min(size.x, size.y) / size;
  return {(1 - share.x) / 2, (1 - share.y) / 2, share.x, share.y};
}

/// Confines cameras to the square. Each is optional.
class InitPhotoBooCamereRect final : public Component {
 public:
  Ref<Camera> _3DCamera, _UICamera, backgroundCamera, PoseCamera;

 private:
  void start() override {
    const float share = screen_width() / screen_height();
    for (const Ref<Camera>& camera : {_3DCamera, _UICamera, backgroundCamera, PoseCamera}) {
      if (camera) camera->viewport = {0, 1 - share, 1, share};
    }
  }
};

}  // namespace Zandory::PhotoBooth
