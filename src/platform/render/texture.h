#pragma once

#include <memory>

#include "platform/core/asset.h"
#include "platform/render/gl.h"
#include "platform/render/image.h"

namespace Zandory {

struct Sampling {
  /// For pictures that are often shown much smaller than they are.
  bool mipmaps = false;
  bool repeat = false;
};

/// A picture to draw with. It reaches the GPU, with its alpha premultiplied, when it is first drawn.
class Texture final : public Asset {
 public:
  explicit Texture(Image image = {}, Sampling sampling = {});

  /// Shows a GL texture with premultiplied alpha that belongs to someone else.
  static std::shared_ptr<Texture> wrap(unsigned native, Size size);

  Size size() const { return size_; }
  /// Whether drawing it needs no blending.
  bool opaque() const { return opaque_; }
  /// Empty for a wrapped texture and for that of a render target.
  const Image& image() const { return image_; }

  /// Takes another picture, and its size.
  void set_image(Image image);

  /// The GL texture, brought up to date and left bound.
  unsigned native();

 private:
  friend class RenderTarget;

  void upload();

  Image image_;
  Size size_;
  Sampling sampling_;
  bool opaque_ = false;
  bool stale_ = true;
  Size allocated_;
  unsigned wrapped_ = 0;
  GlObject texture_{GlKind::texture};
};

}  // namespace Zandory
