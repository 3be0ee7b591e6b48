#pragma once

#include <map>
#include <memory>

#include "platform/render/texture.h"

namespace Zandory {

/// The packaged fonts' glyphs, drawn into one texture as they are first needed. It is a `global`.
class Glyphs {
 public:
  /// In pixels, from the pen on the baseline.
  struct Glyph {
    Rect box;
    Rect uv;
    float advance = 0;
  };

  Glyphs();
  ~Glyphs();

  /// Empty when no font has it. A font that cannot be opened is logged as a fault, once.
  const Glyph& glyph(char32_t code, int pixel_size);

  /// Brought up to date with every glyph asked for so far.
  const std::shared_ptr<Texture>& texture();

 private:
  struct Fonts;

  Glyph draw(char32_t code, int pixel_size);
  /// The bottom left of free room of that size; when the texture is full, it starts afresh.
  glm::ivec2 find_room(int width, int height);

  std::unique_ptr<Fonts> fonts_;
  std::map<std::pair<char32_t, int>, Glyph> known_;
  Image sheet_;
  bool changed_ = false;
  glm::ivec2 cursor_{1};
  int shelf_height_ = 0;
  std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
};

}  // namespace Zandory
