// Shapes that several pictures are drawn from. Each adds to the painter's path, to be filled or stroked.
#pragma once

#include "kit/painter.h"
#include "props/outlines.h"

namespace Content {

Painter& trace(Painter& painter, const Outline& outline, vec2 center, float size, float degrees = 0);
Painter& trace_cloud(Painter& painter, vec2 center, float width);
Painter& trace_rounded_box(Painter& painter, vec2 from, vec2 to, float radius);

// A repeatable place in the unit square; successive ones spread evenly.
vec2 scattered(int index);

}  // namespace Content
