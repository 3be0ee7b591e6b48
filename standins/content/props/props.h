// Small glossy things for poses, greetings and dances. Each is about 1 across, lies around the origin and faces +z.
#pragma once

#include "kit/mesh.h"
#include "props/outlines.h"

namespace Content {

// Shows the vertex colours with a highlight. A vertex's alpha says how much it takes of "_Color".
Material glossy(vec4 color = vec4(1), float shine = 1);

// A cushion of that outline, all of which must be in sight of the origin.
Mesh pillow(const Outline& outline, float thickness, int rows = 8);

Mesh heart(vec4 color = rgb(0xff5c8a));
Mesh star(vec4 color = rgb(0xffd23f));
Mesh sparkle(vec4 color = rgb(0xfff08a));
Mesh drop(vec4 color = rgb(0x7fd0ff));
Mesh blossom(vec4 color = rgb(0xffb3d1));
Mesh music_note(vec4 color = rgb(0x9b7bff));
Mesh music_notes(vec4 color = rgb(0x3fc9c0));
Mesh anger_mark(vec4 color = rgb(0xff4d4d));
Mesh question_mark(vec4 color = rgb(0x5aa9ff));
Mesh exclamation_mark(vec4 color = rgb(0xff9f2e));
Mesh letter_z(vec4 color = rgb(0x8fa3ff));
// Its string hangs down to y = -1.5.
Mesh balloon(vec4 color = rgb(0xff7a90));
// A ball of paper scraps; each seed gives another.
Mesh confetti(int scraps = 40, uint32_t seed = 0);

}  // namespace Content
