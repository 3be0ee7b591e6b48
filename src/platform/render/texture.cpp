/*
 * Keeps a picture in memory with straight alpha and copies it to GL only when `native` is called
 * after a change. `set_image` merely marks it stale, so it needs no GL context. A wrapped texture
 * skips the upload, and one that belongs to a render target has a size but no pixels.
 */
#include "platform/render/texture.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace Zandory {
namespace {

bool is_opaque(const Image& image) {
  // Whole pixels at a time and no early exit: this runs on every camera frame, and so it vectorises.
  std::uint32_t common = ~0u;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, &image.rgba[i], 4);
    // Alpha stays 255 only if it is 255 in every pixel: 255 & 254 is 254.
    common &= pixel;
  }
  std::uint8_t channels[4];
  std::memcpy(channels, &common, 4);
  return !image.rgba.empty() && channels[3] == 255;
}

// Rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Bytes premultiplied(Bytes rgba) {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    for (std::size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * rgba[i + 3] + 127) / 255);
  }
  return rgba;
}

}  // namespace

Texture::Texture(Image image, Sampling sampling) : sampling_(sampling) { set_image(std::move(image)); }

std::shared_ptr<Texture> Texture::wrap(unsigned native, Size size) {
  auto texture = std::make_shared<Texture>();
  texture->wrapped_ = native;
  texture->size_ = size;
  return texture;
}

void Texture::set_image(Image image) {
  image_ = std::move(image);
  size_ = image_.size;
  opaque_ = is_opaque(image_);
  stale_ = true;
  // Lets go of a wrapped texture, so that the new picture goes into one of its own.
  wrapped_ = 0;
}

unsigned Texture::native() {
  const unsigned name = wrapped_ ? wrapped_ : texture_.name();
  glBindTexture(GL_TEXTURE_2D, name);
  if (stale_ && !wrapped_) upload();
  return name;
}

void Texture::upload() {
  stale_ = false;
  const Bytes converted = opaque_ ? Bytes() : premultiplied(image_.rgba);
  // An opaque image is used as it is, which saves a copy. Without an image the pointer is null,
  // and GL then allocates storage with undefined contents.
  const std::uint8_t* pixels = opaque_ ? image_.rgba.data() : converted.empty() ? nullptr : converted.data();

  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // Storage of the same size is written over instead of being allocated anew, as suits pictures
  // that change every frame.
  if (pixels && allocated_ == size_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    allocated_ = size_;
  }

  const bool mipmaps = sampling_.mipmaps && pixels;
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

}  // namespace Zandory
