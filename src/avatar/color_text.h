#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// Colours as text. One that is empty or cannot be read is white.
namespace Zandory::Help {

/// From "HSB(355, 0.500, 0.500)"; always opaque. Of two groups, the first counts.
Color HSB2RGB(std::string_view text);
/// Each "HSB(...)" in the text.
std::vector<std::string> hsb_groups(std::string_view text);

/// From "RGBA(0.392, 0.271, 0.188, 1.000)", with or without blanks.
Color StringTOColol(std::string_view text);
/// To that form.
std::string color_text(Color color);

}  // namespace Zandory::Help
