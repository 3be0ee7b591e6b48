#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace Zandory {

/// A colour as files store it, each channel from 0 to 255.
struct ColorBytes {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  /// The nearest one; channels outside 0..1 are clamped.
  static ColorBytes from(Color color) {
    const glm::vec<4, std::uint8_t> bytes(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
    return {bytes.r, bytes.g, bytes.b, bytes.a};
  }

  Color color() const { return Color(r, g, b, a) / 255.0f; }

  bool operator==(const ColorBytes&) const = default;

  static void fields(auto& self, auto&& field) {
    field("r", self.r);
    field("g", self.g);
    field("b", self.b);
    field("a", self.a);
  }
};

}  // namespace Zandory
