#include "hair/scalp.h"

#include "kit/skeleton.h"

namespace Content {

// How far above the skin hair may rise.
static float headroom(float slope) { return glm::mix(0.082f, 0.05f, ease(15, hat_rim, slope)); }

vec3 spot(float azimuth, float drop) { return turn(drop, azimuth, 0) * vec3(0, 1, 0); }

vec3 scalp(vec3 direction, float lift) {
  const vec3 unit = glm::normalize(direction);
  // Towards the jaw, a head is wider than its cranium.
  const float jaw = 0.022f * ease(-0.1f, -0.75f, unit.y);
  return cranium_center + unit * (cranium_radii + vec3(jaw, 0, 0) + lift);
}

vec3 around(float azimuth, float y, float radius) { return spot(azimuth, 90) * radius + vec3(0, y, 0); }

float hairline(float azimuth) {
  static const Curve<float> drop = {{-20, 58}, {0, 57},  {20, 58},  {42, 63},   {56, 76},   {66, 92},   {75, 106},
                                    {82, 102}, {90, 94}, {100, 97}, {110, 114}, {130, 131}, {180, 141}, {230, 131}};
  return drop(std::abs(std::remainder(azimuth, 360.f)));
}

vec3 hat_dome(float azimuth, float slope, float lift) {
  return scalp(turn(-hat_tilt, 0, 0) * spot(azimuth, slope), headroom(slope) + lift);
}

vec3 under_hats(vec3 point) {
  const vec3 direction = glm::normalize((point - cranium_center) / cranium_radii);
  const float slope = glm::degrees(std::acos(std::min(glm::dot(direction, spot(180, hat_tilt)), 1.f)));
  const float give = 0.014f;
  const float excess =
      glm::distance(point, cranium_center) - glm::distance(scalp(direction, headroom(slope) - give), cranium_center);
  if (excess <= 0) return point;
  const float press = (excess - give * std::tanh(excess / give)) * ease(hat_rim + 16, hat_rim + 3, slope);
  return point - glm::normalize(point - cranium_center) * press;
}

}  // namespace Content
