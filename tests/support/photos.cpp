#include "support/photos.h"

#include <libexif/exif-data.h>
#include <turbojpeg.h>

#include <memory>

namespace Zandory {
namespace {

enum class Side { top, bottom, left, right };

/// The sides of the upright picture that the stored one's first row and first column show, as EXIF defines the tag.
std::pair<Side, Side> first_row_and_column(int tag) {
  static constexpr std::pair<Side, Side> sides[] = {
      {Side::top, Side::left}, {Side::top, Side::right}, {Side::bottom, Side::right}, {Side::bottom, Side::left},
      {Side::left, Side::top}, {Side::right, Side::top}, {Side::right, Side::bottom}, {Side::left, Side::bottom}};
  return sides[tag - 1];
}

/// The APP1 segment that holds only the tag.
Bytes exif_segment(int tag) {
  const std::unique_ptr<ExifData, decltype(&exif_data_unref)> exif(exif_data_new(), exif_data_unref);
  exif_data_set_byte_order(exif.get(), EXIF_BYTE_ORDER_MOTOROLA);
  ExifEntry* entry = exif_entry_new();
  exif_content_add_entry(exif->ifd[EXIF_IFD_0], entry);
  exif_entry_initialize(entry, EXIF_TAG_ORIENTATION);
  exif_set_short(entry->data, EXIF_BYTE_ORDER_MOTOROLA, static_cast<ExifShort>(tag));
  exif_entry_unref(entry);

  unsigned char* data = nullptr;
  unsigned int size = 0;
  exif_data_save_data(exif.get(), &data, &size);
  const std::unique_ptr<unsigned char, decltype(&std::free)> saved(data, std::free);
  Bytes segment{0xFF, 0xE1, static_cast<std::uint8_t>((size + 2) >> 8), static_cast<std::uint8_t>(size + 2)};
  segment.insert(segment.end(), data, data + size);
  return segment;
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
  const auto [width, height] = image.size;
  Bytes encoded(tjBufSize(width, height, TJSAMP_444));
  unsigned char* out = encoded.data();
  unsigned long length = 0;
  const std::unique_ptr<void, decltype(&tjDestroy)> encoder(tjInitCompress(), tjDestroy);
  tjCompress2(encoder.get(), image.rgba.data(), width, 0, height, TJPF_RGBA, &out, &length, TJSAMP_444, 95,
              TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC);
  encoded.resize(length);
  if (tag) {
    const Bytes segment = exif_segment(*tag);
    encoded.insert(encoded.begin() + 2, segment.begin(), segment.end());  // Right after the start of the image.
  }
  return encoded;
}

}  // namespace Zandory
