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

/// From PNG or JPEG. A CMYK JPEG is turned into RGB, its inks taken as inverted when Adobe's marker says so; a JPEG
/// with a warning (such as a stray byte between segments) is shown as picture viewers show it, and one that was cut
/// short shows what it holds, grey below. Throws `ImageError` for anything else, and for a picture that is broken, too
/// large, or cut short before its pixels begin (or, for a PNG, anywhere).
Image decode_image(ByteView encoded);

/// How a picture's pixels are stored, by the value of an EXIF orientation tag: 1 is upright, 3 upside down, 6 needs a
/// quarter turn clockwise and 8 one anticlockwise; 2, 4, 5 and 7 are their mirror images. Other values count as 1.
struct Orientation {
  int tag = 1;

  /// Whether it lies on its side, so that width and height change places.
  bool sideways() const { return tag >= 5 && tag <= 8; }
  Size upright(Size stored) const { return sideways() ? Size{stored.height, stored.width} : stored; }

  /// Copies pixels of four bytes into their upright places. Each picture is given by its top row and the bytes from
  /// one row to the next, which may be negative.
  void copy_upright(const std::uint8_t* stored, std::ptrdiff_t stored_row, Size stored_size, std::uint8_t* upright,
                    std::ptrdiff_t upright_row) const;
};

/// What the EXIF data of a JPEG, or of a PNG's eXIf chunk, says; upright for a picture that has none. A PNG is decoded
/// whole for it, since its eXIf chunk may follow the pixels.
Orientation orientation_of(ByteView encoded);

/// A picture that a person hands over, as every picture viewer shows it: turned upright by its orientation tag. Throws
/// as `decode_image` does.
Image decode_photo(ByteView encoded);

enum class Alpha { keep, drop };

Bytes encode_png(const Image& image, Alpha alpha = Alpha::keep);

}  // namespace Zandory
