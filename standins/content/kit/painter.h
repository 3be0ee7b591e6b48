// Painting textures and pictures.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "kit/math.h"

namespace Content {

// The bytes of a PNG file (or of a JPEG one, kept from a model). Copies share them, and a bundle stores shared bytes
// once.
using Image = std::shared_ptr<const std::string>;

// A transparent canvas whose coordinates run from (0, 0) at the top left to (1, 1), as uv does. Build a path, then fill
// or stroke it. It converts to its cairo context for everything else.
class Painter {
 public:
  Painter(int width, int height);
  operator cairo_t*() const { return context_.get(); }

  // From now on the canvas spans these coordinates.
  Painter& view(vec2 top_left, vec2 bottom_right);

  Painter& box(vec2 from, vec2 to);
  Painter& ellipse(vec2 center, vec2 radii, float degrees = 0);
  Painter& line(const std::vector<vec2>& points, bool closed = false);
  // A smooth curve through the points.
  Painter& curve(const std::vector<vec2>& points, bool closed = false);

  Painter& fill(vec4 color);
  // Fills with a gradient between two points.
  Painter& fill(vec2 from, vec4 from_color, vec2 to, vec4 to_color);
  // Strokes with round ends and corners.
  Painter& stroke(vec4 color, float width);

  // Replaces the whole canvas.
  Painter& clear(vec4 color);
  // A soft spot that fades out towards its rim.
  Painter& glow(vec2 center, vec2 radii, vec4 color);
  // Paints over every pixel the colour that the function gives for its centre.
  Painter& pixels(const std::function<vec4(vec2)>& color_at);

  Image image() const;
  // The bytes of a JPEG file, for a canvas that is opaque.
  std::string jpeg() const;

 private:
  std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

}  // namespace Content
