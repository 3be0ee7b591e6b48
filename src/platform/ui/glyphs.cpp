/*
 * Draws characters with FreeType into one square sheet and remembers where each lies. `glyph`
 * looks in `known_` first and calls `draw` on a miss, which takes a place from `find_room` and
 * marks the sheet as changed. `texture` uploads the sheet only then, so it is to be called after
 * the glyphs are requested.
 */
#include "platform/ui/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/device/device.h"

namespace Zandory {
namespace {

constexpr int sheet_side = 1024;
constexpr int largest_pixel_size = 200;

}  // namespace

struct Glyphs::Fonts {
  Fonts() { FT_Init_FreeType(&library); }
  Fonts(const Fonts&) = delete;
  // Also releases the faces opened from this library.
  ~Fonts() { FT_Done_FreeType(library); }

  /// The first font that has the character. The large Chinese one is opened only if it comes to that.
  FT_Face face_for(char32_t code) {
    // An empty optional means not tried yet, a null face means tried and failed, so a broken font
    // is neither reopened nor logged again.
    for (auto& [file, face] : faces) {
      if (!face) face = open(device().folders.packaged + "/fonts/" + file);
      if (*face && FT_Get_Char_Index(*face, code) != 0) return *face;
    }
    return nullptr;
  }

  FT_Face open(const std::string& path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) log_fault("The font {} cannot be opened", path);
    return face;
  }

  FT_Library library = nullptr;
  std::pair<const char*, std::optional<FT_Face>> faces[2] = {{"text.ttf", {}}, {"chinese.ttc", {}}};
};

Glyphs::Glyphs() : fonts_(std::make_unique<Fonts>()), sheet_({sheet_side, sheet_side}) {}
Glyphs::~Glyphs() = default;

const Glyphs::Glyph& Glyphs::glyph(char32_t code, int pixel_size) {
  const std::pair key(code, std::clamp(pixel_size, 1, largest_pixel_size));
  if (const auto found = known_.find(key); found != known_.end()) return found->second;
  // Finished before the entry is made, since `draw` may clear `known_`. That clearing also ends
  // references returned earlier. An empty result is remembered too.
  const Glyph drawn = draw(code, key.second);
  return known_[key] = drawn;
}

const std::shared_ptr<Texture>& Glyphs::texture() {
  if (std::exchange(changed_, false)) texture_->set_image(sheet_);
  return texture_;
}

Glyphs::Glyph Glyphs::draw(char32_t code, int pixel_size) {
  const FT_Face face = fonts_->face_for(code);
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixel_size) ||
      FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) {
    return {};
  }
  const FT_GlyphSlotRec& slot = *face->glyph;
  const int width = static_cast<int>(slot.bitmap.width), height = static_cast<int>(slot.bitmap.rows);
  const glm::ivec2 place = find_room(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x] / 255.0f;
      // FreeType's rows run downwards, the sheet's upwards: with height 10, row 0 lands 9 above
      // the bottom. White with coverage as alpha lets the text colour tint it.
      sheet_.set_pixel(place.x + x, place.y + height - 1 - y, {1, 1, 1, coverage});
    }
  }
  changed_ = true;

  // A top 20 above the baseline and a height of 25 put the bottom at -5.
  const Vec2 size(width, height), low(slot.bitmap_left, slot.bitmap_top - height);
  const Vec4 uv = Vec4(Vec2(place), size) / float{sheet_side};
  // The advance is 16.16 fixed point: 851968 means 13 pixels.
  return {{low.x, low.y, size.x, size.y}, {uv.x, uv.y, uv.z, uv.w}, static_cast<float>(slot.linearHoriAdvance) / 65536};
}

// Fills shelves from left to right, with a blank pixel around each glyph. At cursor (1000, 1) on a
// shelf 30 high, a width of 40 would reach 1040, so the next shelf starts at (1, 32).
glm::ivec2 Glyphs::find_room(int width, int height) {
  if (cursor_.x + width >= sheet_side) cursor_ = {1, cursor_.y + std::exchange(shelf_height_, 0) + 1};
  if (cursor_.y + height >= sheet_side) {
    // The remembered places point into the sheet, so both are wiped together.
    known_.clear();
    sheet_ = Image(sheet_.size);
    cursor_ = glm::ivec2(1);
    shelf_height_ = 0;
  }
  shelf_height_ = std::max(shelf_height_, height);
  return std::exchange(cursor_, cursor_ + glm::ivec2(width + 1, 0));
}

}  // namespace Zandory
