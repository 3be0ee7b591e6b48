/*
 * Draws with cairo on an image surface and encodes the result as PNG or JPEG. Path calls collect
 * an outline in the coordinates of the current view, and a fill or stroke consumes it. Code that
 * touches the bytes directly goes through Pixels, which flushes cairo's pending drawing first. The
 * bytes are premultiplied by alpha, so writing them and exporting a PNG both have to convert.
 */
#include "kit/painter.h"

#include <png.h>
#include <turbojpeg.h>

#include <stdexcept>

namespace Content {
namespace {

void add_stop(cairo_pattern_t* pattern, float at, vec4 color) {
  cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
}

// Takes over the caller's reference to the pattern. The context holds its own, so the pattern
// lives on until the source changes.
void fill_with(cairo_t* context, cairo_pattern_t* pattern) {
  cairo_set_source(context, pattern);
  cairo_pattern_destroy(pattern);
  cairo_fill(context);
}

// The canvas as cairo stores it: premultiplied, blue first.
struct Pixels {
  explicit Pixels(cairo_t* context) : surface(cairo_get_target(context)) { cairo_surface_flush(surface); }
  glm::u8vec4& at(int x, int y) const {
    // Rows of this four-byte format have no padding, so width alone gives the step from row to
    // row.
    return reinterpret_cast<glm::u8vec4*>(cairo_image_surface_get_data(surface))[y * width + x];
  }

  // Borrowed from the context. It has to be declared before the sizes, which are read from it
  // during initialisation.
  cairo_surface_t* surface;
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
};

}  // namespace

Painter::Painter(int width, int height) : context_(nullptr, cairo_destroy) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  context_.reset(cairo_create(surface));
  // The context keeps its own reference, so from here on the surface lives exactly as long as the
  // context.
  cairo_surface_destroy(surface);
  cairo_set_line_cap(*this, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(*this, CAIRO_LINE_JOIN_ROUND);
  view({0, 0}, {1, 1});
}

Painter& Painter::view(vec2 top_left, vec2 bottom_right) {
  const Pixels canvas(*this);
  // Starting from identity keeps views from piling up. On a canvas 200 wide, a view from x = -1 to
  // 1 scales by 100 and puts x = 0 at pixel 100.
  cairo_identity_matrix(*this);
  cairo_scale(*this, canvas.width / (bottom_right.x - top_left.x), canvas.height / (bottom_right.y - top_left.y));
  cairo_translate(*this, -top_left.x, -top_left.y);
  return *this;
}

Painter& Painter::box(vec2 from, vec2 to) {
  cairo_rectangle(*this, from.x, from.y, to.x - from.x, to.y - from.y);
  return *this;
}

Painter& Painter::ellipse(vec2 center, vec2 radii, float degrees) {
  // A scale of 0 cannot be inverted and would put the context into an error state that blocks all
  // later drawing.
  if (radii.x == 0 || radii.y == 0) return *this;
  cairo_save(*this);
  cairo_translate(*this, center.x, center.y);
  cairo_rotate(*this, glm::radians(degrees));
  cairo_scale(*this, radii.x, radii.y);
  // Without a new sub-path, cairo would join the previous point to the arc's start with a line.
  cairo_new_sub_path(*this);
  cairo_arc(*this, 0, 0, 1, 0, tau);
  // Restores the matrix but not the path, so a later stroke keeps an even width instead of being
  // stretched with the ellipse.
  cairo_restore(*this);
  return *this;
}

Painter& Painter::line(const std::vector<vec2>& points, bool closed) {
  cairo_new_sub_path(*this);
  for (const vec2& point : points) cairo_line_to(*this, point.x, point.y);
  if (closed) cairo_close_path(*this);
  return *this;
}

Painter& Painter::curve(const std::vector<vec2>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  // Neighbours wrap around on a closed curve and repeat the end point on an open one. At least one
  // point is needed.
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  cairo_move_to(*this, at(0).x, at(0).y);
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    // The control points lie a sixth of the way along the chord between each end's neighbours, so
    // adjoining pieces share a tangent. For values 0, 3, 6 on an open curve, the second piece has
    // its controls at 4 and 5.5.
    const vec2 a = at(i) + (at(i + 1) - at(i - 1)) / 6.f, b = at(i + 1) - (at(i + 2) - at(i)) / 6.f;
    cairo_curve_to(*this, a.x, a.y, b.x, b.y, at(i + 1).x, at(i + 1).y);
  }
  if (closed) cairo_close_path(*this);
  return *this;
}

Painter& Painter::fill(vec4 color) {
  fill_with(*this, cairo_pattern_create_rgba(color.r, color.g, color.b, color.a));
  return *this;
}

Painter& Painter::fill(vec2 from, vec4 from_color, vec2 to, vec4 to_color) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
  add_stop(gradient, 0, from_color);
  add_stop(gradient, 1, to_color);
  fill_with(*this, gradient);
  return *this;
}

Painter& Painter::stroke(vec4 color, float width) {
  cairo_set_source_rgba(*this, color.r, color.g, color.b, color.a);
  // The width is in units of the view: 0.01 on a 512-pixel canvas in the default view is about 5
  // pixels.
  cairo_set_line_width(*this, width);
  cairo_stroke(*this);
  return *this;
}

Painter& Painter::clear(vec4 color) {
  cairo_save(*this);
  // Replaces pixels instead of blending, so a transparent colour really empties the canvas.
  cairo_set_operator(*this, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(*this, color.r, color.g, color.b, color.a);
  cairo_paint(*this);
  cairo_restore(*this);
  return *this;
}

Painter& Painter::glow(vec2 center, vec2 radii, vec4 color) {
  cairo_save(*this);
  cairo_translate(*this, center.x, center.y);
  cairo_scale(*this, radii.x, radii.y);
  cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // Nine stops approximate a smooth fade: full alpha at the centre, half at i = 4 and 0 at the
  // rim. The box's corners lie beyond the last stop and so stay untouched.
  for (int i = 0; i <= 8; ++i) add_stop(gradient, i / 8.f, {vec3(color), color.a * ease(8, 0, i)});
  fill_with(box(vec2(-1), vec2(1)), gradient);
  cairo_restore(*this);
  return *this;
}

Painter& Painter::pixels(const std::function<vec4(vec2)>& color_at) {
  const Pixels canvas(*this);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      glm::dvec2 point(x + 0.5, y + 0.5);
      // Gives the function coordinates of the current view rather than pixels.
      cairo_device_to_user(*this, &point.x, &point.y);
      const vec4 color = glm::clamp(color_at(point), 0.f, 1.f);
      // Blends over premultiplied bytes; the added 0.5 rounds, as the conversion truncates. Red
      // with alpha 0.5 on an empty pixel stores 128 for both red and alpha.
      canvas.at(x, y) = glm::mix(vec4(canvas.at(x, y)), vec4(color.b, color.g, color.r, 1) * 255.f, color.a) + 0.5f;
    }
  }
  cairo_surface_mark_dirty(canvas.surface);
  return *this;
}

std::string Painter::jpeg() const {
  const Pixels canvas(*this);
  const std::unique_ptr<void, int (*)(tjhandle)> encoder(tjInitCompress(), tjDestroy);
  unsigned long size = tjBufSize(canvas.width, canvas.height, TJSAMP_444);
  std::string bytes(size, '\0');
  auto* into = reinterpret_cast<unsigned char*>(bytes.data());
  // The buffer has the worst-case size and may not be reallocated, so the encoder writes straight
  // into the string and sets `size` to the length used. Alpha is ignored, which leaves translucent
  // pixels darkened.
  if (tjCompress2(encoder.get(), &canvas.at(0, 0).x, canvas.width, 0, canvas.height, TJPF_BGRX, &into, &size,
                  TJSAMP_444, 90, TJFLAG_NOREALLOC)) {
    throw std::runtime_error(tjGetErrorStr2(encoder.get()));
  }
  bytes.resize(size);
  return bytes;
}

Image Painter::image() const {
  // Cairo's errors stick to the context, so this one check catches a failure in any earlier
  // drawing call.
  if (cairo_status(*this)) throw std::runtime_error(cairo_status_to_string(cairo_status(*this)));
  const Pixels canvas(*this);
  std::vector<glm::u8vec4> straight;
  for (int i = 0; i < canvas.width * canvas.height; ++i) {
    const glm::ivec4 pixel = canvas.at(i, 0);
    // PNG wants colours not multiplied by alpha. Half of alpha is added to round: a byte of 64 at
    // alpha 128 gives (16320 + 64) / 128 = 128. The max avoids dividing by 0 on empty pixels.
    straight.emplace_back((glm::ivec3(pixel) * 255 + pixel.a / 2) / std::max(pixel.a, 1), pixel.a);
  }
  // Cairo's own writer spends most of the generator's time on the last few percent of size.
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(canvas.width),
                .height = static_cast<png_uint_32>(canvas.height),
                .format = PNG_FORMAT_BGRA,
                .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  // Copies only the bytes written, not the worst-case buffer.
  return std::make_shared<const std::string>(bytes, 0, size);
}

}  // namespace Content
