// A skin around the figure. The body and its garments are all cut from the same rows, so they bend alike.
#pragma once

#include "body/cage.h"
#include "body/physique.h"

namespace Content {

struct Cut {
  float top;  // heights; one that reaches the shoulders gets arms, one that passes the hips gets legs
  float bottom;
  Curve<float> room{{0, 0}};         // above the skin, by height
  float sleeve = 0.345f;             // its length from the shoulder
  Curve<float> sleeve_room{{0, 0}};  // by distance from the shoulder
  float neckline = 0;                // how far the top edge dips at the front
};

// The cage and its open borders.
struct Shell {
  Shell(Sex sex, const Cut& cut);

  Cage cage;
  Cage::Loop top;
  Cage::Loop bottom;  // around the trunk, or the left leg
  Cage::Loop cuff;    // around the left arm
};

// The body has these blend shapes, each of which draws in the skin that garments always cover: 0 and 2 the trunk, for
// the two ways in which a top can ask, and 1 the hips.
Mesh body_mesh(Sex sex);

}  // namespace Content
