/*
 * Draws the icons in code, so that no image files are needed. A glyph is a set of lines on a
 * square from -1 to 1; for each pixel the distance to the nearest line decides how opaque it is,
 * while the colour stays white. The finished texture is kept in a global map, so each glyph is
 * drawn once and later requests share it.
 */
#include "app/icons.h"

#include <algorithm>
#include <map>

#include "platform/core/global.h"

namespace Zandory {
namespace {

constexpr int side = 96;
// In the units of the square: 0.115 * 48 is about 5.5 pixels to each side, so a line is about 11
// of the 96 pixels wide.
constexpr float half_stroke = 0.115f;

/// Points from -1 to 1, y up.
using Stroke = std::vector<Vec2>;

// Makes 33 points joined by 32 straight pieces. Angles start at the right and grow anticlockwise,
// so 0 to 360 closes a circle and -45 to 45 bulges to the right.
Stroke arc(Vec2 center, float radius, float from_degrees, float to_degrees) {
  Stroke points;
  for (int step = 0; step <= 32; ++step) {
    const float angle = glm::radians(std::lerp(from_degrees, to_degrees, static_cast<float>(step) / 32));
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

// Five points: the first corner comes again at the end, or the left side would be missing.
Stroke box(Vec2 low, Vec2 high) { return {low, {high.x, low.y}, high, {low.x, high.y}, low}; }

Stroke speaker() {
  return {{-0.75f, -0.25f}, {-0.4f, -0.25f}, {0, -0.6f}, {0, 0.6f}, {-0.4f, 0.25f}, {-0.75f, 0.25f}, {-0.75f, -0.25f}};
}

std::vector<Stroke> strokes_of(Glyph glyph) {
  switch (glyph) {
    case Glyph::back: return {{{0.25f, 0.65f}, {-0.4f, 0}, {0.25f, -0.65f}}};
    case Glyph::next: return {{{-0.25f, 0.65f}, {0.4f, 0}, {-0.25f, -0.65f}}};
    case Glyph::close: return {{{-0.55f, -0.55f}, {0.55f, 0.55f}}, {{-0.55f, 0.55f}, {0.55f, -0.55f}}};
    case Glyph::check: return {{{-0.65f, 0}, {-0.2f, -0.45f}, {0.65f, 0.5f}}};
    case Glyph::lock:
      // The nested boxes and the line between them are at most 0.2 apart, less than a line's width
      // of 0.23, so the body fills up solid. The shackle's ends, at y 0.155, just meet the body's
      // upper edge at 0.165.
      return {box({-0.5f, -0.65f}, {0.5f, 0.05f}),
              box({-0.3f, -0.45f}, {0.3f, -0.15f}),
              {{-0.3f, -0.3f}, {0.3f, -0.3f}},
              arc({0, 0.32f}, 0.33f, -30, 210)};
    case Glyph::download:
      return {{{0, 0.7f}, {0, -0.25f}},
              {{-0.42f, 0.15f}, {0, -0.27f}, {0.42f, 0.15f}},
              {{-0.55f, -0.68f}, {0.55f, -0.68f}}};
    case Glyph::retry: return {arc({0, 0}, 0.62f, 35, 330), {{0.62f, 0.75f}, {0.58f, 0.28f}, {0.12f, 0.28f}}};
    case Glyph::flip:
      return {{{0, 0.75f}, {0, -0.75f}},
              {{-0.38f, 0.35f}, {-0.75f, 0}, {-0.38f, -0.35f}},
              {{0.38f, 0.35f}, {0.75f, 0}, {0.38f, -0.35f}}};
    case Glyph::turn:
      return {{{-0.55f, 0.55f}, {0.55f, -0.55f}},
              {{-0.6f, 0.05f}, {-0.6f, 0.6f}, {-0.05f, 0.6f}},
              {{0.6f, -0.05f}, {0.6f, -0.6f}, {0.05f, -0.6f}}};
    case Glyph::arc: return {arc({0, 0}, 0.85f, 0, 270)};
    // The outer edge lies at 0.85 + 0.115 = 0.965, just inside the square. A larger radius would
    // soon be cut off.
    case Glyph::ring: return {arc({0, 0}, 0.85f, 0, 360)};
    case Glyph::none: return {arc({0, 0}, 0.75f, 0, 360), {{-0.5f, 0.5f}, {0.5f, -0.5f}}};
    case Glyph::camera:
      return {box({-0.8f, -0.6f}, {0.8f, 0.45f}), {{-0.25f, 0.66f}, {0.25f, 0.66f}}, arc({0, -0.07f}, 0.22f, 0, 360)};
    case Glyph::music:
      return {{{-0.25f, -0.45f}, {-0.25f, 0.55f}, {0.6f, 0.72f}, {0.6f, -0.3f}},
              arc({-0.4f, -0.5f}, 0.12f, 0, 360),
              arc({0.45f, -0.35f}, 0.12f, 0, 360)};
    case Glyph::hand:
      return {{{-0.15f, -0.3f}, {-0.15f, 0.7f}},
              {{-0.15f, 0.1f}, {0.55f, -0.02f}, {0.45f, -0.75f}, {-0.15f, -0.75f}, {-0.6f, -0.2f}},
              box({0.03f, -0.55f}, {0.3f, -0.12f}),
              {{0.16f, -0.2f}, {0.16f, -0.5f}},
              {{-0.15f, -0.3f}, {-0.15f, -0.6f}}};
    case Glyph::sound: return {speaker(), arc({0.05f, 0}, 0.35f, -45, 45), arc({0.05f, 0}, 0.65f, -45, 45)};
    case Glyph::muted: return {speaker(), {{0.3f, 0.3f}, {0.8f, -0.3f}}, {{0.3f, -0.3f}, {0.8f, 0.3f}}};
    case Glyph::torch:
      return {{{0.15f, 0.8f},
               {-0.4f, -0.05f},
               {0.05f, -0.05f},
               {-0.15f, -0.8f},
               {0.4f, 0.05f},
               {-0.05f, 0.05f},
               {0.15f, 0.8f}}};
    case Glyph::play: return {{{-0.35f, 0.6f}, {0.55f, 0}, {-0.35f, -0.6f}, {-0.35f, 0.6f}}};
    case Glyph::stop: return {box({-0.42f, -0.42f}, {0.42f, 0.42f})};
    case Glyph::recentre:
      return {arc({0, 0}, 0.45f, 0, 360),
              {{0, 0.55f}, {0, 0.85f}},
              {{0, -0.55f}, {0, -0.85f}},
              {{0.55f, 0}, {0.85f, 0}},
              {{-0.55f, 0}, {-0.85f, 0}}};
  }
  return {};
}

float distance_to(const std::vector<Stroke>& strokes, Vec2 point) {
  // Far more than half a stroke, so a glyph without lines comes out fully transparent.
  float nearest = 2;
  for (const Stroke& stroke : strokes) {
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      const Vec2 along = stroke[i] - stroke[i - 1], offset = point - stroke[i - 1];
      // Finds the nearest point of the piece as a fraction along it, held between 0 and 1 so that
      // the ends are round. From (0, 0) to (1, 0), the point (2, 1) gives 2, held to 1, and is
      // measured from the end. Neighbouring points must differ, as their squared distance is the
      // divisor.
      nearest = std::min(
          nearest,
          glm::distance(offset, along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f)));
    }
  }
  return nearest;
}

struct Drawn {
  std::map<Glyph, std::shared_ptr<Texture>> icons;
};

}  // namespace

std::shared_ptr<Texture> icon(Glyph glyph) {
  // Makes an empty entry when the glyph is new. The reference stays valid in a map, so the last
  // line can fill that entry.
  std::shared_ptr<Texture>& texture = global<Drawn>().icons[glyph];
  if (texture) return texture;
  const std::vector<Stroke> strokes = strokes_of(glyph);
  Image image({side, side});
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Takes the pixel's middle into the square: column 0 becomes about -0.99 and column 95 about
      // 0.99. The result is positive within a line and negative outside it.
      const float inside = half_stroke - distance_to(strokes, (Vec2(x, y) + 0.5f) * 2.0f / float{side} - 1.0f);
      // Turns that into pixels: alpha is 0.5 on the line's edge and reaches 1 half a pixel further
      // in, which smooths the edge.
      image.set_pixel(x, y, {1, 1, 1, inside * side / 2 + 0.5f});
    }
  }
  return texture = std::make_shared<Texture>(std::move(image), Sampling{.mipmaps = true});
}

}  // namespace Zandory
