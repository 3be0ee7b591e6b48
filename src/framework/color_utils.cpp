/*
 * Converts between RGB and hue, saturation and brightness by splitting the hue circle into six
 * sectors of 60 degrees.
 */
#include "framework/color_utils.h"

#include <algorithm>
#include <cmath>

namespace Zandory::QFrame::ColorUtils {

std::optional<Vec3> HSB2RGB(float h, float s, float v) {
  // Written as a negated test so that NaN is refused too.
  if (!(h >= 0 && h <= 360 && s >= 0 && s <= 1 && v >= 0 && v <= 1)) return std::nullopt;
  // Brings 360 degrees back to 0, which keeps the sector index below 6.
  const float turn = std::fmod(h / 60, 6.0f);
  const float f = turn - std::floor(turn);
  const float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  const Vec3 sectors[] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  return sectors[static_cast<int>(turn)];
}

std::optional<Vec3> RGB2HSB(int r, int g, int b) {
  const auto [least, most] = std::minmax({r, g, b});
  if (least < 0 || most > 255) return std::nullopt;
  const float range = most - least;
  if (range == 0) return Vec3(0, 0, most / 255.0f);
  // The 6 keeps reddish hues from going negative: (255, 0, 255) gives 5, or 300 degrees.
  const float turn = most == r ? 6 + (g - b) / range : most == g ? 2 + (b - r) / range : 4 + (r - g) / range;
  return Vec3(std::fmod(turn, 6.0f) * 60, range / most, most / 255.0f);
}

}  // namespace Zandory::QFrame::ColorUtils
