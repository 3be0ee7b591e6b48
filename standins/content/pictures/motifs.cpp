/*
 * Builds paths from outlines, circles and arcs, and returns the painter so that callers can chain
 * a fill or a stroke.
 */
#include "pictures/motifs.h"

namespace Content {

Painter& trace(Painter& painter, const Outline& outline, vec2 center, float size, float degrees) {
  std::vector<vec2> points;
  // The outline's y is negated because heights in the pictures count downwards.
  for (const vec2& point : outline)
    points.push_back(center + vec2(turn(0, 0, degrees) * vec3(point.x, -point.y, 0)) * size);
  return painter.line(points, true);
}

Painter& trace_cloud(Painter& painter, vec2 center, float width) {
  for (const vec3& puff :
       {vec3(-0.34f, 0.06f, 0.16f), {-0.1f, -0.07f, 0.23f}, {0.17f, -0.01f, 0.18f}, {0.36f, 0.08f, 0.14f}}) {
    painter.ellipse(center + vec2(puff) * width, vec2(puff.z * width));
  }
  return painter.box(center + vec2(-0.34f, 0.05f) * width, center + vec2(0.36f, 0.22f) * width);
}

Painter& trace_rounded_box(Painter& painter, vec2 from, vec2 to, float radius) {
  const vec2 low = from + radius, high = to - radius, corners[] = {high, {low.x, high.y}, low, {high.x, low.y}};
  // Starting a new sub-path keeps cairo from drawing a line from an earlier shape to the first
  // arc. The arcs themselves are joined by straight sides.
  cairo_new_sub_path(painter);
  for (int i = 0; i < 4; ++i) cairo_arc(painter, corners[i].x, corners[i].y, radius, i * pi / 2, (i + 1) * pi / 2);
  cairo_close_path(painter);
  return painter;
}

vec2 scattered(int index) {
  const vec2 jitter(noise(2 * index), noise(2 * index + 1));
  // Taking the fraction wraps any index back into the square.
  return glm::fract(vec2(0.754878f, 0.56984f) * static_cast<float>(index) + 0.06f * jitter);
}

}  // namespace Content
