// Where the vertices of a model's scene stand.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/bundle/gltf.h"

namespace Content {

/// A primitive of the scene, and the matrices that place its vertices in the scene's space.
struct Placed {
  const tinygltf::Primitive* primitive;
  /// One for each vertex, or a single one for all.
  std::vector<glm::mat4> matrices;

  const glm::mat4& matrix(std::size_t vertex) const { return matrices[matrices.size() == 1 ? 0 : vertex]; }
};

/// Every primitive of the file's scene, in the order of its nodes. A skinned one stands as its joints hold it at rest.
std::vector<Placed> placed_primitives(Zandory::Gltf& gltf);

}  // namespace Content
