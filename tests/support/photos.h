// Pictures stored as phone cameras store them.
#pragma once

#include <optional>

#include "platform/render/image.h"

namespace Zandory {

/// As a camera stores a shot that the EXIF orientation `tag` (1 to 8) turns upright; for 6, lying a quarter turn
/// anticlockwise.
Image stored_as(const Image& upright, int tag);

/// At a quality of 95, with an EXIF orientation tag if one is given.
Bytes jpeg_of(const Image& image, std::optional<int> tag = std::nullopt);

/// How a CMYK JPEG stores its inks: inverted, as Adobe's programs store them and say with their marker, or plainly,
/// 0 for none, without that marker.
enum class Inks { adobe, plain };

Bytes cmyk_jpeg_of(const Image& image, Inks inks = Inks::adobe);

/// Where a PNG's eXIf chunk stands: either is allowed, and tools write both.
enum class ExifChunk { before_pixels, after_pixels };

/// With an eXIf chunk that holds the orientation `tag`.
Bytes png_of(const Image& image, int tag, ExifChunk where = ExifChunk::before_pixels);

}  // namespace Zandory
