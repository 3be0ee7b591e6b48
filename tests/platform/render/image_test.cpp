/*
 * Encodes small pictures of known blocks, damages or turns some of them, and checks what the
 * decoders make of them. Image counts its rows from the bottom, while the expected blocks are
 * listed from the top, so the checks turn y over. Colours are compared with a tolerance because
 * JPEG does not keep them exactly. The orientation tests hold both the photo decoder and the
 * camera reader to the same upright picture.
 */
#include "platform/render/image.h"

#include "platform/device/video_reader.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/photos.h"

namespace Zandory {
namespace {

/// Red below, blue above.
Image flag() {
  Image image({32, 32}, {1, 0, 0, 1});
  for (int i = 32 * 16; i < 32 * 32; ++i) image.set_pixel(i % 32, i / 32, {0, 0, 1, 1});
  return image;
}

/// Three blocks across and two down, each of its own colour, as they are seen.
const Color blocks[2][3] = {{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}}, {{1, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}};
constexpr int block = 16;

Image six_blocks() {
  Image image({3 * block, 2 * block});
  for (int y = 0; y < 2 * block; ++y) {
    // The loop counts y from the top and the image from the bottom: y = 0 goes to row 31.
    for (int x = 0; x < 3 * block; ++x) image.set_pixel(x, 2 * block - 1 - y, blocks[y / block][x / block]);
  }
  return image;
}

/// `at` gives the colour at a point counted from the top left.
void expect_six_blocks(Size size, const std::function<Color(int x, int y)>& at) {
  // A wrong size ends this helper at once, so no pixel outside the picture is asked for.
  ASSERT_EQ(size, (Size{3 * block, 2 * block}));
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Each block is probed at its middle, away from edges that JPEG blurs: the last one at (40,
      // 24).
      EXPECT_THAT(at(column * block + block / 2, row * block + block / 2), Near(blocks[row][column], 0.05f))
          << "block " << column << ", " << row;
    }
  }
}

/// With one stray byte before its quantisation tables, which picture viewers show with a warning.
Bytes jpeg_with_a_stray_byte(const Image& image) {
  Bytes encoded = jpeg_of(image);
  // FF DB is the marker that opens a quantisation table, so the extra byte falls between two
  // segments.
  encoded.insert(encoded.begin() + static_cast<std::ptrdiff_t>(text_of(encoded).find("\xFF\xDB")), 0x00);
  return encoded;
}

TEST(Images, DecodeUprightAndRefuseWhatIsCutShortBeforeItsPixels) {
  for (const Bytes& encoded :
       {encode_png(flag()), encode_png(flag(), Alpha::drop), jpeg_of(flag()), jpeg_with_a_stray_byte(flag())}) {
    EXPECT_THAT(decode_image(encoded).pixel(5, 2), Near(Color(1, 0, 0, 1), 0.03f));
    EXPECT_THAT(decode_image(encoded).pixel(5, 29), Near(Color(0, 0, 1, 1), 0.03f));
    const bool png = text_of(encoded).starts_with("\x89PNG");
    // For a JPEG the cut goes up to FF DA, the marker before the pixel data. For a PNG the longest
    // piece tried is 25 bytes short of the whole.
    const std::size_t pixels = png ? encoded.size() - 24 : text_of(encoded).find("\xFF\xDA");
    // The empty input is tried too, and each length must raise ImageError rather than give a
    // partial picture.
    for (std::size_t length = 0; length < pixels; ++length) {
      EXPECT_THROW(decode_image(ByteView(encoded).first(length)), ImageError) << length;
    }
  }
}

TEST(Images, CmykAndCutShortJpegsShowWhatTheyHold) {
  for (const Inks inks : {Inks::adobe, Inks::plain}) {
    SCOPED_TRACE(inks == Inks::adobe ? "inverted, with Adobe's marker" : "plain");
    const Image whole = decode_image(cmyk_jpeg_of(six_blocks(), inks));
    expect_six_blocks(whole.size, [&](int x, int y) { return whole.pixel(x, whole.size.height - 1 - y); });
  }

  // Picture viewers show the rows that arrived and grey below them.
  const Image tall = stored_as(six_blocks(), 6);
  for (const Bytes& encoded : {jpeg_of(tall), cmyk_jpeg_of(tall)}) {
    const std::size_t pixels = text_of(encoded).find("\xFF\xDA");
    // The header stays whole, and three quarters of what follows the pixel marker is kept.
    const Image cut = decode_image(ByteView(encoded).first(pixels + (encoded.size() - pixels) * 3 / 4));
    ASSERT_EQ(cut.size, tall.size);
    // Only the top 16 rows are sure to have arrived, so only these are compared with the whole
    // picture.
    for (int y = 0; y < block; ++y)
      EXPECT_THAT(cut.pixel(8, cut.size.height - 1 - y), Near(tall.pixel(8, tall.size.height - 1 - y), 0.05f)) << y;
    const Color below = cut.pixel(8, 0);
    // Grey means that green and blue equal red, whatever the shade.
    EXPECT_THAT(below, Near(Color(Vec3(below.r), 1), 0.01f));
  }
}

TEST(Images, AHeaderCannotClaimMoreThanTheBytesCouldHold) {
  Bytes encoded = jpeg_of(flag());
  const std::size_t frame_header = text_of(encoded).find("\xFF\xC0");
  // After the two marker bytes come two of length and one of precision, so the high bytes of
  // height and width are at 5 and 7. A side of 32, or 0x20, becomes 0x1F20 = 7968.
  for (const std::size_t high_byte : {frame_header + 5, frame_header + 7}) encoded[high_byte] = 0x1F;
  EXPECT_THAT([&] { decode_image(encoded); }, testing::ThrowsMessage<ImageError>(testing::HasSubstr("is refused")));
}

class Orientations : public TestBase {};

TEST_F(Orientations, PhotosAndCameraPicturesAreTurnedUprightByTheirTag) {
  for (int tag = 1; tag <= 8; ++tag) {
    SCOPED_TRACE(tag);
    // The picture is stored turned so that applying the tag brings the six blocks upright again.
    const Image stored = stored_as(six_blocks(), tag);
    const Bytes jpeg = jpeg_of(stored, tag);
    EXPECT_EQ(orientation_of(jpeg).tag, tag);

    const Image photo = decode_photo(jpeg);
    expect_six_blocks(photo.size, [&](int x, int y) { return photo.pixel(x, photo.size.height - 1 - y); });

    SCOPED_TRACE("camera");
    VideoReader camera(write("camera.jpg", std::string(jpeg.begin(), jpeg.end())));
    std::vector<std::uint32_t> pixels;
    camera.draw(camera.size(), pixels);
    expect_six_blocks(camera.size(), [&](int x, int y) {
      // The reader hands out the top row first, so y is not turned over here. Each pixel is read
      // as four bytes in the order red, green, blue, alpha.
      const auto* rgba = reinterpret_cast<const std::uint8_t*>(&pixels[y * 3 * block + x]);
      return Color(rgba[0], rgba[1], rgba[2], rgba[3]) / 255.0f;
    });

    // A texture in a bundle is mapped as it is stored.
    EXPECT_EQ(decode_image(jpeg).size, stored.size);

    for (const ExifChunk where : {ExifChunk::before_pixels, ExifChunk::after_pixels}) {
      SCOPED_TRACE(where == ExifChunk::before_pixels ? "PNG, eXIf before the pixels" : "PNG, eXIf after them");
      // The tag can come after the pixels, so a reader that stops at the pixel data would miss it.
      const Bytes png = png_of(stored, tag, where);
      EXPECT_EQ(orientation_of(png).tag, tag);
      const Image from_png = decode_photo(png);
      expect_six_blocks(from_png.size, [&](int x, int y) { return from_png.pixel(x, from_png.size.height - 1 - y); });
    }
  }
}

TEST_F(Orientations, APictureWithoutAKnownTagIsTakenAsUpright) {
  const Bytes png = encode_png(six_blocks());
  // The known tags run from 1 to 8, so 0 and 9 lie just outside and count as 1, like no tag at
  // all.
  for (const Bytes& encoded :
       {png, png_of(six_blocks(), 9), jpeg_of(six_blocks()), jpeg_of(six_blocks(), 0), jpeg_of(six_blocks(), 9)}) {
    EXPECT_EQ(orientation_of(encoded).tag, 1);
    const Image photo = decode_photo(encoded);
    expect_six_blocks(photo.size, [&](int x, int y) { return photo.pixel(x, photo.size.height - 1 - y); });
  }
}

}  // namespace
}  // namespace Zandory
