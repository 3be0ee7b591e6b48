// Flat shapes that props, jewellery and pictures share: about 1 across, around the origin, with y up.
#pragma once

#include <functional>

#include "kit/math.h"

namespace Content {

// The points of a closed line, clockwise from the top.
using Outline = std::vector<vec2>;

Outline traced(int points, const std::function<vec2(float angle)>& point);

Outline heart_outline(int points);
// `waist` is the radius between two tips, as a share of theirs.
Outline star_outline(int tips, float waist, int points);
Outline sparkle_outline(int points);
Outline drop_outline(int points);
Outline blossom_outline(int petals, int points);

}  // namespace Content
