#pragma once

#include <memory>
#include <optional>

#include "platform/render/material.h"

namespace Zandory {

/// A multisampled picture with depth that cameras draw into. It starts transparent.
class RenderTarget {
 public:
  /// Throws for a side outside 1 to `Image::largest_side`.
  explicit RenderTarget(Size size);

  Size size() const { return texture_->size(); }

  /// What was last drawn by a camera, to draw with. It outlives the target.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  /// What has been drawn, with straight alpha. Throws when there is no GL context.
  Image read();

  /// Replaces the picture, within `pixels` if given, by a pass of `material` that has it as "_MainTex".
  void filter(const Material& material, std::optional<Rect> pixels = std::nullopt);

  // For those who draw into it, inside a `KeepFramebuffer`.

  /// Makes `pixels` of this target the place to draw. Throws when GL cannot make the target.
  void begin(Rect pixels);
  /// Clears the depth there, and the colour if one is given.
  void clear(std::optional<Color> color);
  /// Brings `texture` up to date.
  void resolve();
  /// Puts the picture at the bottom left of a framebuffer.
  void present(unsigned framebuffer);

  Rect whole() const { return {0, 0, static_cast<float>(size().width), static_cast<float>(size().height)}; }

 private:
  void create();
  void copy(unsigned from, unsigned to);

  std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
  GlObject multisampled_{GlKind::framebuffer};
  GlObject color_{GlKind::renderbuffer};
  GlObject depth_{GlKind::renderbuffer};
  GlObject resolved_{GlKind::framebuffer};
  bool unresolved_ = true;
};

}  // namespace Zandory
