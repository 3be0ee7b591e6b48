#pragma once

#include <stdexcept>

#include "platform/core/math.h"
#include "platform/storage/files.h"

namespace Zandory {

/// Pixels in memory: 8-bit RGBA with straight alpha, the bottom row first.
struct Image {
  static constexpr int largest_side = 8192;

  Image() = default;
  explicit Image(Size size, Color fill = transparent);

  Color pixel(int x, int y) const;
  void set_pixel(int x, int y, Color color);
  void flip_rows();
  void make_opaque();

  Size size;
  Bytes rgba;
};

struct ImageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// From PNG or JPEG. Throws `ImageError` for anything else, and for a picture that is broken, cut short or too large.
Image decode_image(ByteView encoded);

enum class Alpha { keep, drop };

Bytes encode_png(const Image& image, Alpha alpha = Alpha::keep);

}  // namespace Zandory
