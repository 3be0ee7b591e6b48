// The last steps of a hairstyle: colour, shade and weights.
#pragma once

#include "kit/mesh.h"

namespace Content {

// Gives hair its material. The end colour is reached at the height `ends`: low down on long hair, or on top.
void dye(Mesh& hair, float ends);

// Darkens the hair where it lies deep, and adds the shadow that it casts on the forehead.
void bake_shade(Mesh& hair);

// The weights of a point of hair that hangs from the spring chains.
Weights swinging(vec3 point);

}  // namespace Content
