#pragma once

#include <optional>

#include "platform/core/global.h"
#include "platform/render/render_target.h"

namespace Zandory {

/// The screen.
class Display {
 public:
  /// Draws the active cameras in order, then the overlays, into the framebuffer that the host has bound.
  void draw_frame();

  /// The last frame drawn, opaque; so after `end_of_frame()`, this one. Throws when there is no GL context.
  Image read();

 private:
  RenderTarget& screen();

  std::optional<RenderTarget> screen_;
};

inline Display& display() { return global<Display>(); }

}  // namespace Zandory
