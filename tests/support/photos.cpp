/*
 * Makes test pictures in the forms that cameras and other programs store. `stored_as` only moves
 * pixels; `jpeg_of`, `cmyk_jpeg_of` and `png_of` encode them, and the EXIF data for a tag comes
 * from `exif_data`. An `Image` keeps its bottom row first while the files begin at the top, so
 * each encoder turns the rows round in its own way. Encoding with a tag does not move pixels: for
 * the two to agree, pass the same tag to `stored_as` first.
 */
#include "support/photos.h"

#include <libexif/exif-data.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <jpeglib.h>  // After <cstdio>, which it needs.

namespace Zandory {
namespace {

enum class Side { top, bottom, left, right };

/// The sides of the upright picture that the stored one's first row and first column show, as EXIF defines the tag.
std::pair<Side, Side> first_row_and_column(int tag) {
  static constexpr std::pair<Side, Side> sides[] = {
      {Side::top, Side::left}, {Side::top, Side::right}, {Side::bottom, Side::right}, {Side::bottom, Side::left},
      {Side::left, Side::top}, {Side::right, Side::top}, {Side::right, Side::bottom}, {Side::left, Side::bottom}};
  // The tag must be from 1 to 8. For 6 this is right and top: the stored first row is the upright
  // picture's right side.
  return sides[tag - 1];
}

/// EXIF data that holds only the tag, after the header that a JPEG's APP1 segment gives it.
Bytes exif_data(int tag) {
  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(exif_data_new(), exif_data_unref);
  exif_data_set_byte_order(exif.get(), EXIF_BYTE_ORDER_MOTOROLA);
  ExifEntry* entry = exif_entry_new();
  // Added before it is initialised, because libexif takes the byte order from the data that the
  // entry belongs to and does nothing for an entry without a parent.
  exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, static_cast<ExifShort>(tag));
  // The content holds its own reference, so this gives up only ours.
  exif_entry_unref(entry);

  unsigned char* data = nullptr;
  unsigned int size = 0;
  exif_data_save_data(exif.get(), &data, &size);
  const std::unique_ptr<unsigned char, decltype(&std::free)> saved(data, std::free);
  return {data, data + size};
}

Bytes exif_segment(int tag) {
  const Bytes data = exif_data(tag);
  // The length, high byte first, counts its own two bytes but not the marker's: 32 bytes of data
  // give 34, stored as 00 22.
  Bytes segment{0xFF, 0xE1, static_cast<std::uint8_t>((data.size() + 2) >> 8),
                static_cast<std::uint8_t>(data.size() + 2)};
  segment.insert(segment.end(), data.begin(), data.end());
  return segment;
}

Bytes compressed(const Image& image, int pixel_format, const std::uint8_t* pixels) {
  const auto [width, height] = image.size;
  // The largest size that the JPEG could need, since the encoder is told not to reallocate; the
  // unused end is cut off afterwards.
  Bytes encoded(tjBufSize(width, height, TJSAMP_444));
  unsigned char* out = encoded.data();
  unsigned long length = 0;
  const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
  tjCompress2(encoder.get(), pixels, width, 0, height, pixel_format, &out, &length, TJSAMP_444, 95,
              TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC);
  encoded.resize(length);
  return encoded;
}

}  // namespace

Image stored_as(const Image& upright, int tag) {
  const auto [row, column] = first_row_and_column(tag);
  const bool sideways = row == Side::left || row == Side::right;
  const auto [width, height] = upright.size;
  Image stored(sideways ? Size{height, width} : upright.size);
  for (int y = 0; y < stored.size.height; ++y) {
    for (int x = 0; x < stored.size.width; ++x) {
      // Counted from the top left of each, which `Image` keeps as its last row.
      const int along_row = x, down_column = y;
      int ux = 0, uy = 0;
      // Going down a sideways picture moves across the upright one. With tag 6 and an upright
      // picture 3 wide and 2 high, the stored one is 2 by 3, and its top left pixel comes from ux
      // 2, uy 0, the upright top right.
      if (sideways) {
        ux = row == Side::left ? down_column : width - 1 - down_column;
        uy = column == Side::top ? along_row : height - 1 - along_row;
      } else {
        uy = row == Side::top ? down_column : height - 1 - down_column;
        ux = column == Side::left ? along_row : width - 1 - along_row;
      }
      stored.set_pixel(x, stored.size.height - 1 - y, upright.pixel(ux, height - 1 - uy));
    }
  }
  return stored;
}

Bytes jpeg_of(const Image& image, std::optional<int> tag) {
  Bytes encoded = compressed(image, TJPF_RGBA, image.rgba.data());
  if (tag) {
    const Bytes segment = exif_segment(*tag);
    encoded.insert(encoded.begin() + 2, segment.begin(), segment.end());  // Right after the start of the image.
  }
  return encoded;
}

/// With libjpeg itself, which writes CMYK as it is given and, told so, without Adobe's marker.
Bytes plain_cmyk_jpeg_of(const Image& image, const Bytes& inks) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Null makes libjpeg allocate the buffer; `out` and `length` are final only once compression has
  // finished.
  unsigned char* out = nullptr;
  unsigned long length = 0;
  jpeg_mem_dest(&info, &out, &length);
  info.image_width = static_cast<JDIMENSION>(image.size.width);
  info.image_height = static_cast<JDIMENSION>(image.size.height);
  info.input_components = 4;
  info.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, JCS_CMYK);
  // This has to follow jpeg_set_colorspace, which turns the marker on for CMYK.
  info.write_Adobe_marker = FALSE;
  jpeg_set_quality(&info, 95, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = image.size.height - 1; y >= 0; --y) {  // The top row first.
    JSAMPROW row = const_cast<JSAMPROW>(&inks[std::size_t{4} * y * image.size.width]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const std::unique_ptr<unsigned char, decltype(&std::free)> written(out, std::free);
  return {out, out + length};
}

Bytes cmyk_jpeg_of(const Image& image, Inks kind) {
  Bytes inks(image.rgba.size());
  for (std::size_t i = 0; i < inks.size(); i += 4) {
    const std::uint8_t* rgb = &image.rgba[i];
    const int black = std::max({rgb[0], rgb[1], rgb[2]});  // Inverted, as Adobe stores it: 255 is no ink.
    // Dividing by the brightest channel leaves the colour, and the black channel carries the
    // darkness: 200, 100, 50 gives 255, 127, 63 with 200 for black. Pure black would divide by
    // zero, so it gets no coloured ink.
    for (int c = 0; c < 3; ++c) inks[i + c] = black ? static_cast<std::uint8_t>(rgb[c] * 255 / black) : 255;
    inks[i + 3] = static_cast<std::uint8_t>(black);
  }
  if (kind == Inks::adobe) return compressed(image, TJPF_CMYK, inks.data());
  for (std::uint8_t& ink : inks) ink = static_cast<std::uint8_t>(255 - ink);
  return plain_cmyk_jpeg_of(image, inks);
}

Bytes png_of(const Image& image, int tag, ExifChunk where) {
  Bytes exif = exif_data(tag);
  exif.erase(exif.begin(), exif.begin() + 6);  // An eXIf chunk holds no header.
  const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_ihdr header{static_cast<std::uint32_t>(image.size.width), static_cast<std::uint32_t>(image.size.height), 8,
                   SPNG_COLOR_TYPE_TRUECOLOR_ALPHA};
  // Points into `exif`, which must stay as it is until the image is encoded.
  spng_exif chunk{exif.size(), reinterpret_cast<char*>(exif.data())};
  Image top_first = image;
  top_first.flip_rows();
  spng_set_option(png.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_set_ihdr(png.get(), &header);
  spng_set_exif(png.get(), &chunk);
  spng_encode_image(png.get(), top_first.rgba.data(), top_first.rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  std::size_t length = 0;
  int result = 0;
  const std::unique_ptr<std::uint8_t[], decltype(&std::free)> encoded(
      static_cast<std::uint8_t*>(spng_get_png_buffer(png.get(), &length, &result)), std::free);
  Bytes file(encoded.get(), encoded.get() + length);
  if (where == ExifChunk::after_pixels) {
    // The chunk's length, type, data and check, moved from before the pixels to just before the closing chunk.
    const auto chunk = file.begin() + static_cast<std::ptrdiff_t>(text_of(file).find("eXIf")) - 4;
    // Length, type and check take four bytes each, hence 12, which is also the whole of the empty
    // closing chunk. The check covers only type and data, so it still holds after the move.
    const Bytes moved(chunk, chunk + 12 + static_cast<std::ptrdiff_t>(exif.size()));
    file.erase(chunk, chunk + std::ssize(moved));
    file.insert(file.end() - 12, moved.begin(), moved.end());
  }
  return file;
}

}  // namespace Zandory
