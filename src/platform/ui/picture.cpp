/*
 * Draws a picture as convex outlines given to the painter, and tells whether a point touches it.
 * `paint` and the alpha test in `covers` both place the picture through `shown_in`, so they agree
 * on where its texels lie. Texture coordinates and colours follow from a point's place in that
 * rectangle, whichever outline it belongs to.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/graphic.h"

namespace Zandory {
namespace {

constexpr float quarter_turn = std::numbers::pi_v<float> / 2;

Rect fitted(const Rect& rect, Size picture) {
  const Vec2 natural(picture.width, picture.height);
  // The smaller ratio lets both sides fit: 200 by 100 in a square of 100 gives min(0.5, 1), so 100
  // by 50.
  const Vec2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
  return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

std::vector<Vec2> rounded(const Rect& rect, float radius, float pixels_to_a_unit) {
  radius = std::max(0.0f, std::min({radius, rect.width / 2, rect.height / 2}));
  // The square root keeps the gap between the arc and its chords below a quarter of a pixel at any
  // radius. A radius of 16 pixels gives 4 * 1.2 = 4.8, so 5 steps.
  const int steps = static_cast<int>(std::ceil(std::sqrt(radius * pixels_to_a_unit) * 1.2f));
  std::vector<Vec2> outline;
  for (int quarter = 0; const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 center = rect.center() + side * (rect.size() / 2.0f - radius);
    for (int step = 0; step <= steps; ++step) {
      // Without a radius `steps` is 0 and a corner is a single point; the `max` avoids dividing 0
      // by 0 there.
      const float angle = quarter_turn * (static_cast<float>(quarter) + static_cast<float>(step) / std::max(steps, 1));
      outline.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    ++quarter;
  }
  return outline;
}

/// The slice of the ellipse in `rect` between two numbers of quarter turns, at most one apart.
std::vector<Vec2> slice(const Rect& rect, float from, float to) {
  constexpr int steps = 10;
  std::vector<Vec2> outline{rect.center()};
  for (int step = 0; step <= steps; ++step) {
    const float angle = quarter_turn * std::lerp(from, to, static_cast<float>(step) / steps);
    // Sine for x and cosine for y make the slices start at the top and run clockwise.
    outline.push_back(rect.center() + rect.size() / 2.0f * Vec2(std::sin(angle), std::cos(angle)));
  }
  return outline;
}

}  // namespace

Rect Picture::shown_in(const Rect& whole) const {
  return keeps_aspect && texture && texture->size().width > 0 ? fitted(whole, texture->size()) : whole;
}

bool Picture::covers(const Rect& whole, Vec2 point) const {
  if (touch_alpha <= 0 || !texture || texture->image().rgba.empty()) return whole.contains(point);
  const Rect rect = shown_in(whole);
  if (!rect.contains(point)) return false;
  const Vec2 size(texture->size().width, texture->size().height);
  // The clamp keeps the index inside the image: in a picture 64 wide, a result of 64 becomes 63.
  const glm::ivec2 texel =
      glm::clamp((uv.min() + (point - rect.min()) / rect.size() * uv.size()) * size, {}, size - 1.0f);
  return texture->image().pixel(texel.x, texel.y).a >= touch_alpha;
}

void Picture::paint(Painter& painter, const Rect& whole) {
  const Rect rect = shown_in(whole);
  const float shown = fill_from == Fill::always_whole ? 1 : std::min(fill, 1.0f);
  // Written as a negation so that a `fill` that is not a number also draws nothing.
  if (!(shown > 0) || rect.width <= 0 || rect.height <= 0) return;

  const auto add = [&](const std::vector<Vec2>& outline) {
    std::vector<Painter::Corner> corners;
    corners.reserve(outline.size());
    for (const Vec2& point : outline) {
      // Measured against the full rectangle, so a horizontal fill of 0.25 shows the left quarter
      // of the picture instead of squeezing all of it in.
      const Vec2 share = (point - rect.min()) / rect.size();
      corners.push_back(
          {point, uv.min() + share * uv.size(), color + (color_below.value_or(color) - color) * (1 - share.y)});
    }
    painter.add(corners, texture);
  };
  if (fill_from == Fill::horizontal || shown == 1) {
    return add(rounded({rect.x, rect.y, rect.width * shown, rect.height}, corner_radius, painter.pixels_to_a_unit()));
  }
  // A slice of more than half a turn would not be convex, so the fill is added by quarters: 0.6 is
  // 2.4 quarters, drawn as 0 to 1, 1 to 2 and 2 to 2.4.
  for (int quarter = 0; quarter < 4 * shown; ++quarter) add(slice(rect, quarter, std::min(quarter + 1.0f, 4 * shown)));
}

}  // namespace Zandory
