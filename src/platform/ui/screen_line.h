#pragma once

#include "platform/ui/graphic.h"

namespace Zandory {

/// A line of green text over everything else, for developers. Lines are a fiftieth of the screen high and count from
/// the top; `left` is a fraction of its width. It shows while `parent` does.
Label& add_screen_line(Object& parent, int line, float left = 0);

}  // namespace Zandory
