/*
 * Fits the photo whole on the screen and derives from that one scale the tap mapping, the size of
 * the face search and the camera's field of view.
 */
#include "tracking/photo/shown_photo.h"

#include <cmath>

#include "platform/device/device.h"
#include "tracking/singleton.h"

namespace Zandory {

ShownPhoto ShownPhoto::now() {
  const Singleton& modes = Singleton::GetInstance();
  return {{modes.mTexWidth, modes.mTexHeigtht}, Vec2(device().screen.width, device().screen.height)};
}

Vec2 ShownPhoto::to_photo(Vec2 pixel) const {
  // On a 1080 by 1920 screen, a 2160 by 1920 photo has scale 0.5, so pixel (540, 1440) lands on
  // (1080, 0), its top edge.
  const Vec2 from_middle = (pixel - screen / 2.0f) / scale();
  return photo / 2.0f + Vec2(from_middle.x, -from_middle.y);
}

float ShownPhoto::search_scale(float smallest_found) const {
  const float smallest_seen = std::min(screen.x, screen.y) / 16;
  const float wanted = scale() * smallest_found / smallest_seen;
  return std::min(wanted, std::sqrt(most_searched / (photo.x * photo.y)));
}

float ShownPhoto::field_of_view() const {
  Singleton::CameraMatrix solve;
  Singleton::SetCameraMatrix(solve, photo.x, photo.y);
  // Scaled because `solve[4]` counts the photo's pixels, not the screen's.
  const double focal_length = solve[4] * scale();
  return static_cast<float>(glm::degrees(2 * std::atan(screen.y / 2 / focal_length)));
}

}  // namespace Zandory
