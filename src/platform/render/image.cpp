#include "platform/render/image.h"

#include <fmt/core.h>
#include <libexif/exif-data.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <jpeglib.h>  // After <cstdio>, which it needs.

namespace Zandory {
namespace {

using Png = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

void check(int spng_result) {
  if (spng_result != SPNG_OK) throw ImageError(fmt::format("PNG: {}", spng_strerror(spng_result)));
}

/// Room for a picture, unless its header claims more than the limit or than so few bytes could hold.
Image room_for(std::int64_t width, std::int64_t height, ByteView encoded, std::int64_t most_pixels_a_byte) {
  if (std::min(width, height) < 1 || std::max(width, height) > Image::largest_side ||
      width * height > std::ssize(encoded) * most_pixels_a_byte) {
    throw ImageError(fmt::format("a picture of {} by {} pixels in {} bytes is refused", width, height, encoded.size()));
  }
  return Image({static_cast<int>(width), static_cast<int>(height)});
}

/// The EXIF data of a PNG's eXIf chunk, which holds what a JPEG's APP1 segment holds after its header. The chunk may
/// stand before the pixels or after them, so this is asked once they have been decoded.
std::optional<Bytes> png_exif(spng_ctx* png) {
  spng_exif exif{};
  // The chunks after the pixels; one that is broken there costs the photo only what it would have said.
  spng_decode_chunks(png);
  if (spng_get_exif(png, &exif) != SPNG_OK) return std::nullopt;
  static constexpr std::uint8_t header[] = {'E', 'x', 'i', 'f', 0, 0};
  Bytes data(std::begin(header), std::end(header));
  data.insert(data.end(), exif.data, exif.data + exif.length);
  return data;
}

/// With the EXIF data of its eXIf chunk, when `exif` is given.
Image decode_png(ByteView encoded, std::optional<Bytes>* exif = nullptr) {
  const Png png(spng_ctx_new(0), spng_ctx_free);
  spng_ihdr header{};
  check(spng_set_chunk_limits(png.get(), 64 << 20, 64 << 20));
  check(spng_set_png_buffer(png.get(), encoded.data(), encoded.size()));
  check(spng_get_ihdr(png.get(), &header));
  // Deflate packs at most 1032 bytes into one, and a byte holds at most eight pixels.
  Image image = room_for(header.width, header.height, encoded, 1032 * 8);
  check(spng_decode_image(png.get(), image.rgba.data(), image.rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS));
  image.flip_rows();
  if (exif) *exif = png_exif(png.get());
  return image;
}

/// Whether a CMYK JPEG stores each ink inverted, so that 255 is none: Adobe's programs do, and say so with their
/// marker, which TurboJPEG reads but does not tell. A header that libjpeg cannot read keeps that convention.
bool inverted_inks(ByteView encoded) {
  struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
  } errors{};
  jpeg_decompress_struct header{};
  header.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = [](j_common_ptr info) { std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1); };
  errors.manager.output_message = [](j_common_ptr) {};
  volatile bool inverted = true;
  if (setjmp(errors.jump) == 0) {
    jpeg_create_decompress(&header);
    jpeg_mem_src(&header, encoded.data(), static_cast<unsigned long>(encoded.size()));
    jpeg_read_header(&header, TRUE);
    inverted = header.saw_Adobe_marker;
  }
  jpeg_destroy_decompress(&header);
  return inverted;
}

void cmyk_to_rgb(Image& image, bool inverted) {
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    std::uint8_t* p = &image.rgba[i];
    if (!inverted) std::transform(p, p + 4, p, [](std::uint8_t ink) { return static_cast<std::uint8_t>(255 - ink); });
    const int black = p[3];
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>((p[c] * black + 127) / 255);
    p[3] = 255;
  }
}

Image decode_jpeg(ByteView encoded) {
  const std::unique_ptr<void, decltype(&tjDestroy)> jpeg(tjInitDecompress(), tjDestroy);
  // A warning, such as one for a stray byte between two segments, leaves what could be read.
  const auto check = [&](int result) {
    if (result != 0 && tjGetErrorCode(jpeg.get()) != TJERR_WARNING) {
      throw ImageError(fmt::format("JPEG: {}", tjGetErrorStr2(jpeg.get())));
    }
  };
  int width = 0, height = 0, subsampling = 0, color_space = 0;
  check(tjDecompressHeader3(jpeg.get(), encoded.data(), encoded.size(), &width, &height, &subsampling, &color_space));
  // A file that ends before the start of its pixels reads as tables alone, without a size.
  if (width == 0 || height == 0) {
    throw ImageError(fmt::format("JPEG: the file ends before its pixels begin ({})", tjGetErrorStr2(jpeg.get())));
  }
  // A block of 64 pixels takes at least one bit.
  Image image = room_for(width, height, encoded, 64 * 8);
  const bool inks = color_space == TJCS_CMYK || color_space == TJCS_YCCK;
  // The end of a file that was cut short is a warning too: the rows that arrived show, and grey below them, as picture
  // viewers show it.
  check(tjDecompress2(jpeg.get(), encoded.data(), encoded.size(), image.rgba.data(), width, 0, height,
                      inks ? TJPF_CMYK : TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS));
  if (inks) cmyk_to_rgb(image, inverted_inks(encoded));
  return image;
}

/// What EXIF data says, given as a JPEG's APP1 segment holds it or as a whole JPEG file.
Orientation exif_orientation(ByteView exif_or_jpeg) {
  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(exif_data_new(), exif_data_unref);
  if (!exif) return {};
  // Told to follow the EXIF standard, the reader would make up the entries that a picture lacks.
  exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(exif.get(), exif_or_jpeg.data(),
                      static_cast<unsigned>(std::min<std::size_t>(exif_or_jpeg.size(), UINT_MAX)));
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (!entry || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2) return {};
  const int tag = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  return {tag >= 1 && tag <= 8 ? tag : 1};
}

bool is_png(ByteView encoded) { return text_of(encoded).starts_with("\x89PNG"); }
bool is_jpeg(ByteView encoded) { return text_of(encoded).starts_with("\xFF\xD8"); }

/// The stored pixels and how they are to be turned, from one reading of the file.
std::pair<Image, Orientation> decode_with_orientation(ByteView encoded) {
  if (!is_png(encoded)) {
    Image stored = decode_image(encoded);
    return {std::move(stored), exif_orientation(encoded)};
  }
  std::optional<Bytes> exif;
  Image stored = decode_png(encoded, &exif);
  return {std::move(stored), exif ? exif_orientation(*exif) : Orientation{}};
}

}  // namespace

Image::Image(Size size, Color fill) : size(size), rgba(std::size_t{4} * size.width * size.height) {
  if (fill == transparent || rgba.empty()) return;
  set_pixel(0, 0, fill);
  for (std::size_t i = 4; i < rgba.size(); ++i) rgba[i] = rgba[i - 4];
}

Color Image::pixel(int x, int y) const {
  const std::uint8_t* p = &rgba.at(std::size_t{4} * (y * size.width + x));
  return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set_pixel(int x, int y, Color color) {
  std::uint8_t* p = &rgba.at(std::size_t{4} * (y * size.width + x));
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(std::lround(std::clamp(color[i], 0.0f, 1.0f) * 255));
}

void Image::make_opaque() {
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4) rgba[alpha] = 255;
}

void Image::flip_rows() {
  const std::ptrdiff_t row = std::ptrdiff_t{4} * size.width;
  for (int y = 0; y < size.height / 2; ++y) {
    std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row, rgba.end() - (y + 1) * row);
  }
}

Image decode_image(ByteView encoded) {
  if (is_png(encoded)) return decode_png(encoded);
  if (is_jpeg(encoded)) return decode_jpeg(encoded);
  throw ImageError("the picture is neither PNG nor JPEG");
}

void Orientation::copy_upright(const std::uint8_t* stored, std::ptrdiff_t stored_row, Size stored_size,
                               std::uint8_t* upright, std::ptrdiff_t upright_row) const {
  // Where the upright picture's top left pixel is stored, and the steps to its right and downwards.
  const std::ptrdiff_t right_edge = std::ptrdiff_t{4} * (stored_size.width - 1);
  const std::ptrdiff_t bottom_edge = stored_row * (stored_size.height - 1);
  std::ptrdiff_t first = 0, across = 4, down = stored_row;
  switch (tag) {
    case 2: first = right_edge, across = -4; break;
    case 3: first = right_edge + bottom_edge, across = -4, down = -stored_row; break;
    case 4: first = bottom_edge, down = -stored_row; break;
    case 5: across = stored_row, down = 4; break;
    case 6: first = bottom_edge, across = -stored_row, down = 4; break;
    case 7: first = right_edge + bottom_edge, across = -stored_row, down = -4; break;
    case 8: first = right_edge, across = stored_row, down = -4; break;
    default: break;
  }
  const Size size = this->upright(stored_size);
  for (int y = 0; y < size.height; ++y) {
    const std::uint8_t* from = stored + first + y * down;
    std::uint8_t* to = upright + y * upright_row;
    for (int x = 0; x < size.width; ++x, from += across, to += 4) std::memcpy(to, from, 4);
  }
}

Orientation orientation_of(ByteView encoded) {
  if (is_jpeg(encoded)) return exif_orientation(encoded);
  if (!is_png(encoded)) return {};
  try {
    return decode_with_orientation(encoded).second;
  } catch (const ImageError&) {
    return {};
  }
}

Image decode_photo(ByteView encoded) {
  auto [stored, orientation] = decode_with_orientation(encoded);
  if (orientation.tag == 1) return std::move(stored);
  Image upright(orientation.upright(stored.size));
  // Rows are kept bottom first, so each picture's top row is its last.
  const auto top_row = [](Image& image) { return image.rgba.data() + image.rgba.size() - 4 * image.size.width; };
  orientation.copy_upright(top_row(stored), -4 * stored.size.width, stored.size, top_row(upright),
                           -4 * upright.size.width);
  return upright;
}

Bytes encode_png(const Image& image, Alpha alpha) {
  const int channels = alpha == Alpha::keep ? 4 : 3;
  Bytes rows(image.rgba.size() / 4 * channels);
  std::uint8_t* out = rows.data();
  for (int y = image.size.height - 1; y >= 0; --y) {
    const std::uint8_t* in = &image.rgba[std::size_t{4} * y * image.size.width];
    for (int x = 0; x < image.size.width; ++x, in += 4) out = std::copy_n(in, channels, out);
  }

  const std::uint8_t type = alpha == Alpha::keep ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
  const Png png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{static_cast<std::uint32_t>(image.size.width), static_cast<std::uint32_t>(image.size.height), 8,
                   type};
  check(spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1));
  check(spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 4));
  check(spng_set_ihdr(png.get(), &header));
  check(spng_encode_image(png.get(), rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE));

  std::size_t length = 0;
  int result = SPNG_OK;
  const std::unique_ptr<std::uint8_t[], decltype(&std::free)> encoded(
      static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &length, &result)), std::free);
  check(result);
  return {encoded.get(), encoded.get() + length};
}

}  // namespace Zandory
