// The expression coefficients as displacement fields, which fit every head.
#pragma once

#include <zandory/faceplugin.h>

#include <string>
#include <vector>

#include "kit/mesh.h"

namespace Content {

using Units = std::vector<TrkExpression>;

// The blend shapes of the head, the lids and lashes, the brows, and the teeth and tongue, in order.
extern const Units head_units, eye_units, brow_units, mouth_units;

std::string name_of(TrkExpression unit);

// Gives the mesh one blend shape for each unit.
void add_shapes(Mesh& mesh, const Units& units, const std::function<vec3(TrkExpression, const Vertex&)>& field);

// A point of the skin, and where it lies on the rings that spread from the lips over the whole head.
struct SkinPoint {
  vec3 position;
  vec2 bearing;  // a unit vector: (1, 0) beyond the left corner of the mouth, (0, 1) above the upper lip
  float reach;   // the distance from the lips
};

vec3 skin_offset(TrkExpression unit, const SkinPoint& point);

// How the unit moves what is fixed to the lower jaw.
vec3 jaw_offset(TrkExpression unit);

}  // namespace Content
