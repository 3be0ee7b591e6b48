/*
 * Turns colour texts into Color values and back: numbers_in strips the wrapper and reads the
 * comma-separated numbers, and both parsers give white when it finds too few or unreadable ones.
 */
#include "avatar/color_text.h"

#include <fmt/core.h>

#include "framework/color_utils.h"
#include "platform/core/text.h"

namespace Zandory::Help {
namespace {

/// The first `count` of the numbers between `opening` and ")".
std::optional<Vec4> numbers_in(std::string_view text, std::string_view opening, int count) {
  // "RGBA(1, 0, 0, 1)" becomes "1, 0, 0, 1" and splits into four parts; parts beyond count are
  // ignored.
  const std::vector<std::string> parts = split(replace_all(replace_all(std::string(text), opening, ""), ")", ""), ',');
  if (std::ssize(parts) < count) return std::nullopt;
  Vec4 numbers(0);
  for (int i = 0; i < count; ++i) {
    const std::optional<float> number = parse_number<float>(parts[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return numbers;
}

}  // namespace

Color HSB2RGB(std::string_view text) {
  const std::optional<Vec4> hsb = numbers_in(text, "HSB(", 3);
  const std::optional<Vec3> rgb = hsb ? QFrame::ColorUtils::HSB2RGB(hsb->x, hsb->y, hsb->z) : std::nullopt;
  return rgb ? Color(*rgb, 1) : white;
}

std::vector<std::string> hsb_groups(std::string_view text) {
  std::vector<std::string> groups;
  // Without another "HSB(" begin is npos, so the search for ")" fails as well and ends the loop. A
  // group that is never closed ends it too.
  for (std::size_t begin, end; (end = text.find(')', begin = text.find("HSB("))) != text.npos;) {
    groups.emplace_back(text.substr(begin, end - begin + 1));
    text.remove_prefix(end + 1);
  }
  return groups;
}

Color StringTOColol(std::string_view text) { return numbers_in(text, "RGBA(", 4).value_or(white); }

std::string color_text(Color c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

}  // namespace Zandory::Help
