#include "platform/render/image.h"

#include <turbojpeg.h>

#include "support/near.h"

namespace Zandory {
namespace {

/// Red below, blue above.
Image flag() {
  Image image({32, 32}, {1, 0, 0, 1});
  for (int i = 32 * 16; i < 32 * 32; ++i) image.set_pixel(i % 32, i / 32, {0, 0, 1, 1});
  return image;
}

Bytes jpeg_of(const Image& image) {
  Bytes encoded(tjBufSize(image.size.width, image.size.height, TJSAMP_444));
  unsigned char* out = encoded.data();
  unsigned long length = 0;
  tjhandle encoder = tjInitCompress();
  tjCompress2(encoder, image.rgba.data(), image.size.width, 0, image.size.height, TJPF_RGBA, &out, &length, TJSAMP_444,
              95, TJFLAG_BOTTOMUP | TJFLAG_NOREALLOC);
  tjDestroy(encoder);
  encoded.resize(length);
  return encoded;
}

TEST(Images, DecodeUprightAndRefuseWhatIsCutShort) {
  for (const Bytes& encoded : {encode_png(flag()), encode_png(flag(), Alpha::drop), jpeg_of(flag())}) {
    EXPECT_THAT(decode_image(encoded).pixel(5, 2), Near(Color(1, 0, 0, 1), 0.03f));
    EXPECT_THAT(decode_image(encoded).pixel(5, 29), Near(Color(0, 0, 1, 1), 0.03f));
    for (std::size_t length = 0; length + 24 < encoded.size(); ++length) {
      EXPECT_THROW(decode_image(ByteView(encoded).first(length)), ImageError) << length;
    }
  }
}

TEST(Images, AHeaderCannotClaimMoreThanTheBytesCouldHold) {
  Bytes encoded = jpeg_of(flag());
  const std::size_t frame_header = text_of(encoded).find("\xFF\xC0");
  for (const std::size_t high_byte : {frame_header + 5, frame_header + 7}) encoded[high_byte] = 0x1F;
  EXPECT_THAT([&] { decode_image(encoded); }, testing::ThrowsMessage<ImageError>(testing::HasSubstr("is refused")));
}

}  // namespace
}  // namespace Zandory
