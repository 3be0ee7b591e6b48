/*
 * Turns angles around the head into points on the skin, the hairline and the border between hair
 * and hats. hat_dome and under_hats share headroom, so a change there moves hats and hair
 * together.
 */
#include "hair/scalp.h"

#include "face/sculpt.h"
#include "kit/skeleton.h"

namespace Content {

// How far above the skin hair may rise.
static float headroom(float slope) { return glm::mix(0.078f, 0.054f, ease(25, hat_rim + 6, slope)); }

vec3 spot(float azimuth, float drop) { return turn(drop, azimuth, 0) * vec3(0, 1, 0); }

vec3 scalp(vec3 direction, float lift) {
  const vec3 unit = glm::normalize(direction), on_cranium = unit * cranium_radii;
  // Below the cranium heads differ: leave room for a broad one.
  const vec3 skin = unit.y >= 0
                        ? cranium_center + on_cranium
                        : HeadShape{.jaw = 0.6f, .cheeks = 0.5f}.hit(cranium_center, glm::normalize(on_cranium));
  return skin + unit * lift;
}

vec3 around(float azimuth, float y, float radius) { return spot(azimuth, 90) * radius + vec3(0, y, 0); }

// Folds the azimuth to 0..180, so both sides match: 350 becomes -10 and then 10. The keys at -20
// and 230 mirror those at 20 and 130, which keeps the curve symmetrical about both ends.
float hairline(float azimuth) {
  static const Curve<float> drop = {{-20, 58}, {0, 57},  {20, 58},  {42, 63},   {56, 76},   {66, 91},   {75, 102},
                                    {82, 99},  {90, 94}, {100, 97}, {110, 114}, {130, 134}, {180, 146}, {230, 134}};
  return drop(std::abs(std::remainder(azimuth, 360.f)));
}

vec3 hat_dome(float azimuth, float slope, float lift) {
  return scalp(turn(-hat_tilt, 0, 0) * spot(azimuth, slope), headroom(slope) + lift);
}

vec3 under_hats(vec3 point) {
  // Dividing by the radii undoes the stretch in scalp, so that its skin point lies on the ray
  // through this point.
  const vec3 direction = glm::normalize((point - cranium_center) / cranium_radii);
  // Rounding can lift the dot product above 1, where acos gives NaN.
  const float slope = glm::degrees(std::acos(std::min(glm::dot(direction, spot(180, hat_tilt)), 1.f)));
  const float give = 0.014f;
  const float excess =
      glm::distance(point, cranium_center) - glm::distance(scalp(direction, headroom(slope) - give), cranium_center);
  if (excess <= 0) return point;
  // Presses softly: a small excess hardly moves, and a large one keeps at most `give`, which ends
  // at the dome. An excess of 0.014 is pressed by about 0.0033.
  const float press = (excess - give * std::tanh(excess / give)) * ease(hat_rim + 16, hat_rim + 3, slope);
  return point - glm::normalize(point - cranium_center) * press;
}

}  // namespace Content
