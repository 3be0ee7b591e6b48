// The meshes that follow the joint "head", with their blend shapes.
#pragma once

#include "face/sculpt.h"

namespace Content {

// The skin, the ears and the inside of the mouth, with two holes for the eye model.
Mesh head_mesh(const HeadShape& shape);

Mesh teeth_mesh();
Mesh tongue_mesh();

// The left brow, from its inner end outwards.
struct BrowShape {
  std::vector<float> heights;  // above the brow's usual place, spread evenly along it
  std::vector<float> widths;
  float inner = 0.045f, outer = 0.138f;
};

Mesh brow_mesh(const BrowShape& shape);

}  // namespace Content
