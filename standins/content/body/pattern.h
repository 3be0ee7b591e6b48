// Textures laid out like a sewing pattern: the figure from the front on the left, and its back on the right.
#pragma once

#include "kit/mesh.h"

namespace Content {

enum class Side { front, back };

struct Pattern {
  float half_width, bottom, top;  // the part of the figure that the picture shows
  float density = 640;            // pixels to a unit
  // A surface about this thick is unrolled towards its outline, so that an all-over print is not smeared on its sides.
  float unrolled = 0;

  // The mesh with texture coordinates for this layout.
  Mesh map(const Mesh& mesh) const;
  // `draw` paints each side in the figure's own x and y.
  Image paint(const std::function<void(Painter&, Side)>& draw) const;
};

// The layout of the body's textures.
constexpr Pattern body_pattern() { return {0.5f, 0, 1.25f, 400}; }

// Motifs. Each adds to the painter's path, with y up, unless it takes colours.
Painter& star(Painter& painter, vec2 center, float radius, int points = 5, float waist = 0.48f);
Painter& heart(Painter& painter, vec2 center, float radius);
void flower(Painter& painter, vec2 center, float radius, vec4 petals, vec4 eye);
// Calls `draw` with the points of a staggered grid that covers the figure, and a repeatable random number for each.
void scatter(float spacing, const std::function<void(vec2, float)>& draw);

// Runs `draw` for the figure's left and, mirrored, for its right.
void on_both_sides(Painter& painter, const std::function<void()>& draw);
// Runs `draw` for each arm, with x along it from the shoulder and y across it, clipped to the arm beyond `from`.
void on_arms(Painter& painter, float from, const std::function<void()>& draw);
// Strokes the path as a seam's stitches.
void stitch(Painter& painter, vec4 color);

}  // namespace Content
