/*
 * Lays the figure out flat as a picture with two halves, and paints in that layout. Mapping a mesh
 * and painting its picture use the same bounds and have to agree on where each half lies and which
 * way it runs. The motifs and helpers below work on the painter's current path and cairo state, so
 * a path left unfilled by a caller would end up in the next fill or clip.
 */
#include "body/pattern.h"

#include "kit/skeleton.h"

namespace Content {

Mesh Pattern::map(const Mesh& mesh) const {
  // Every vertex once for each side; those that no triangle uses are not written.
  Mesh result = mesh;
  const auto count = static_cast<uint32_t>(mesh.vertices.size());
  result.each([&](Vertex& vertex) {
    // The lower bound avoids 0 / 0 where the normal points along z, the upper one keeps asin
    // defined when rounding takes the length above 1.
    const float sine = std::clamp(glm::length(vec2(vertex.normal)), 1e-3f, 1.f);
    // On a round surface, asin(sine) is the arc and sine its flat width, so this adds the
    // difference. At the very side the shift is about 0.57 * unrolled; with `unrolled` at 0 there
    // is none.
    const vec2 flat = vec2(vertex.position) + vec2(vertex.normal) * unrolled * (std::asin(sine) / sine - 1);
    vertex.uv = {(flat.x / half_width + 1) / 4, (top - flat.y) / (top - bottom)};
  });
  for (uint32_t i = 0; i < count; ++i) {
    Vertex behind = result.vertices[i];
    // With a half width of 0.5, x = 0.25 gives 0.375 in front and 0.625 behind.
    behind.uv.x = 1 - behind.uv.x;
    result.vertices.push_back(std::move(behind));
  }
  for (Primitive& primitive : result.primitives) {
    for (glm::uvec3& t : primitive.triangles) {
      // The sum of the normals picks one side for the whole triangle, so none is stretched across
      // both halves. A sum of 0 goes to the front.
      if (mesh.vertices[t.x].normal.z + mesh.vertices[t.y].normal.z + mesh.vertices[t.z].normal.z < 0) t += count;
    }
  }
  return result;
}

Image Pattern::paint(const std::function<void(Painter&, Side)>& draw) const {
  // Rounding one half before doubling makes the width even, so the halves meet between two pixels.
  Painter painter(2 * static_cast<int>(std::lround(2 * half_width * density)),
                  static_cast<int>((top - bottom) * density));
  for (const Side side : {Side::front, Side::back}) {
    // The view spans the whole picture, with the figure in one half of it. For the back, x runs
    // from right to left, as `map` expects.
    const vec2 span = side == Side::front ? vec2(-1, 3) : vec2(3, -1);
    // Clips only ever shrink, so the first side's must go before the second is set. The view comes
    // before the new clip because the box is given in the figure's units.
    cairo_reset_clip(painter);
    painter.view({span.x * half_width, top}, {span.y * half_width, bottom});
    cairo_clip(painter.box({-half_width, bottom}, {half_width, top}));
    draw(painter, side);
  }
  return painter.image();
}

Painter& star(Painter& painter, vec2 center, float radius, int points, float waist) {
  std::vector<vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Even corners are tips and odd ones notches, starting with a tip straight up.
    corners.push_back(center +
                      vec2(std::sin(i * pi / points), std::cos(i * pi / points)) * radius * (i % 2 ? waist : 1));
  }
  return painter.line(corners, true);
}

Painter& heart(Painter& painter, vec2 center, float radius) {
  std::vector<vec2> outline;
  for (int i = 0; i < 40; ++i) {
    const float t = i * tau / 40, s = std::sin(t);
    // Adding 2 and dividing by 16 brings the curve to about the given radius: the notch at t = 0
    // has y = 5 and lands at 7/16, the tip at the bottom has y = -17 and lands at -15/16.
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    outline.push_back(center + vec2(s * s * s, (y + 2) / 16) * radius);
  }
  return painter.line(outline, true);
}

void flower(Painter& painter, vec2 center, float radius, vec4 petals, vec4 eye) {
  for (int i = 0; i < 5; ++i) {
    // The turn depends on the place, so neighbouring flowers differ but come out the same in each
    // run.
    const float angle = i * tau / 5 + center.x * 90 + center.y * 50;
    painter.ellipse(center + vec2(std::cos(angle), std::sin(angle)) * radius * 0.56f, vec2(0.46f, 0.34f) * radius,
                    glm::degrees(angle));
  }
  painter.fill(petals).ellipse(center, vec2(radius * 0.24f)).fill(eye);
}

void scatter(float spacing, const std::function<void(vec2, float)>& draw) {
  const int reach = static_cast<int>(0.5f / spacing) + 1;
  for (int row = 0; row * spacing < 1.3f; ++row) {
    for (int column = -reach; column <= reach; ++column) {
      // Odd rows are shifted by half a step. A spacing of 0.04 gives 33 rows of 27 points, the
      // last at y = 1.11. The factor 1000 keeps the seeds of different rows apart.
      draw(vec2(column + row % 2 * 0.5f, row * 0.87f) * spacing, noise(row * 1000 + column));
    }
  }
}

// Saving and restoring confines the flip, and any clip or transform set in `draw`, to one side.
// Cairo does not save the path, so `draw` should use up what it adds.
void on_both_sides(Painter& painter, const std::function<void()>& draw) {
  for (const int sign : {1, -1}) {
    cairo_save(painter);
    cairo_scale(painter, sign, 1);
    draw();
    cairo_restore(painter);
  }
}

void on_arms(Painter& painter, float from, const std::function<void()>& draw) {
  on_both_sides(painter, [&] {
    // The armhole's seam runs upright, from the armpit to the top of the shoulder.
    cairo_clip(painter.line({{0.105f, 1.1f},
                             {0.098f, 0.97f},
                             {0.128f, 0.905f},
                             {0.15f, 0.84f},
                             {0.2f, 0.76f},
                             {0.36f, 0.56f},
                             {0.6f, 0.56f},
                             {0.6f, 1.1f}},
                            true));
    // The armhole clip above is in the figure's units, so it must come before this move to the
    // shoulder joint and the turn along the arm. The next clip is in the arm's own units, and only
    // the overlap of both gets painted.
    cairo_translate(painter, joint("arm_l").position.x, joint("arm_l").position.y);
    cairo_rotate(painter, -pi / 4);
    cairo_clip(painter.box({from, -0.1f}, {0.6f, 0.1f}));
    draw();
  });
}

void stitch(Painter& painter, vec4 color) {
  const double dashes[] = {0.004, 0.0045};
  cairo_set_dash(painter, dashes, 2, 0);
  painter.stroke(color, 0.0018f);
  // Dashes stay set in cairo, so without this later strokes would be broken up too.
  cairo_set_dash(painter, nullptr, 0, 0);
}

}  // namespace Content
