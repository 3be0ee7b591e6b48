/*
 * Breaks text into lines and paints a textured quad for each visible glyph. Lines are measured in
 * whole-pixel glyph sizes, and `unit` converts the results back to canvas units.
 */
#include <cmath>

#include "platform/core/global.h"
#include "platform/core/text.h"
#include "platform/ui/glyphs.h"
#include "platform/ui/graphic.h"

namespace Zandory {
namespace {

// Of the font size.
constexpr float line_height = 1.25f;
// From the top of a line down to its baseline.
constexpr float baseline_drop = 0.97f;

struct Line {
  std::vector<Glyphs::Glyph> glyphs;
  float width = 0;
};

std::vector<Line> break_into_lines(const std::string& text, int pixel_size, float room) {
  const auto append = [&](Line& line, char32_t code) {
    line.width += line.glyphs.emplace_back(global<Glyphs>().glyph(code, pixel_size)).advance;
  };
  std::vector<Line> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    lines.emplace_back();
    for (const std::string& word : split(paragraph, ' ')) {
      // Tries the word both ways: on a line of its own and, after a blank, at the end of the
      // current one.
      Line alone, longer = lines.back();
      if (!longer.glyphs.empty()) append(longer, ' ');
      for (const char32_t code : code_points(word)) {
        append(alone, code);
        append(longer, code);
      }
      // With room 100, a line of 70, a blank of 5 and a word of 40 make 115, so the word starts a
      // new line without the blank. A word too wide for an empty line stays there and sticks out.
      if (longer.width > room && !lines.back().glyphs.empty()) {
        lines.push_back(std::move(alone));
      } else {
        lines.back() = std::move(longer);
      }
    }
  }
  return lines;
}

}  // namespace

void Label::paint(Painter& painter, const Rect& rect) {
  const int pixel_size = static_cast<int>(std::lround(font_size * painter.pixels_to_a_unit()));
  if (text.empty() || pixel_size < 1) return;
  // At 1.3 pixels to a unit, size 28 rounds from 36.4 to 36 pixels; 28 / 36 restores the exact
  // size.
  const float unit = font_size / static_cast<float>(pixel_size);
  const std::vector<Line> lines = break_into_lines(text, pixel_size, rect.width / unit);
  // Fetched after the line breaking, which may have added glyphs.
  const std::shared_ptr<Texture>& sheet = global<Glyphs>().texture();

  const float height = font_size * line_height * static_cast<float>(lines.size());
  // One line of size 28 is 35 high; centred in a height of 100 its top is at 32.5 + 35 = 67.5.
  float top = rect.y + (rect.height - height) * alignment.y + height;
  for (const Line& line : lines) {
    Vec2 pen(rect.x + (rect.width - line.width * unit) * alignment.x, top - font_size * baseline_drop);
    for (const auto& [box, uv, advance] : line.glyphs) {
      const auto corner = [&](Vec2 share) {
        return Painter::Corner{pen + (box.min() + box.size() * share) * unit, uv.min() + uv.size() * share, color};
      };
      // Blanks have no box, but still move the pen.
      if (box.width > 0) painter.add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, sheet);
      pen.x += advance * unit;
    }
    top -= font_size * line_height;
  }
}

}  // namespace Zandory
