// How much of the sky a point near the hair can see. Baked into the vertices, it gives the locks their depth.
#pragma once

#include "kit/mesh.h"

namespace Content {

class Occlusion {
 public:
  explicit Occlusion(const Mesh& mesh);

  // From 0, buried, to 1, in the open.
  float openness(vec3 point, vec3 normal) const;

 private:
  std::vector<bool> solid_;
};

}  // namespace Content
