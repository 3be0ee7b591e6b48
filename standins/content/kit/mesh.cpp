/*
 * Edits meshes in place. Triangles and morph offsets find their vertices by index, so the
 * operations append or change vertices but never delete or reorder them. Mirroring leaves the
 * geometry to transform() and the joint names to twin(). smooth() rebuilds the normals from the
 * triangles with the help of weld(), so it belongs after changes to the shape.
 */
#include "kit/mesh.h"

#include <unordered_map>

namespace Content {

// A joint found in both sets has its shares added, so two sets that each sum to 1 give a sum of 1
// again: hips 1 and spine 1 at t = 0.25 become hips 0.75 and spine 0.25.
Weights blend(const Weights& a, const Weights& b, float t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  Weights result = a;
  for (Influence& influence : result) influence.weight *= 1 - t;
  for (const auto& [joint, weight] : b) {
    const auto known = std::ranges::find(result, joint, &Influence::joint);
    if (known == result.end()) {
      result.push_back({joint, weight * t});
    } else {
      known->weight += weight * t;
    }
  }
  return result;
}

std::string twin(std::string joint) {
  for (size_t i = 1; i < joint.size(); ++i) {
    // Only a lone l or r after an underscore, with another underscore or the end behind it, is
    // swapped: "hair_l_0" becomes "hair_r_0", while "hair_back_0" stays.
    if (joint[i - 1] != '_' || (i + 1 < joint.size() && joint[i + 1] != '_')) continue;
    if (joint[i] == 'l' || joint[i] == 'r') joint[i] = joint[i] == 'l' ? 'r' : 'l';
  }
  return joint;
}

std::vector<uint32_t> weld(const std::vector<Vertex>& vertices) {
  std::unordered_map<uint64_t, uint32_t> first(vertices.size());
  std::vector<uint32_t> result;
  for (const Vertex& vertex : vertices) {
    // Each axis gets 21 bits of the key in steps of 1/20000, so keys repeat after about 105 units.
    uint64_t cell = 0;
    // The odd offset keeps round coordinates away from the cells' borders.
    for (int i = 0; i < 3; ++i) cell = cell << 21 | (std::lround(vertex.position[i] * 2e4 + 0.137) & 0x1fffff);
    // try_emplace keeps an index that is already stored, so the earliest vertex of a cell stands
    // for all later ones.
    result.push_back(first.try_emplace(cell, result.size()).first->second);
  }
  return result;
}

Mesh& Mesh::add(const Mesh& other) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& [material, triangles] : other.primitives) {
    auto into = std::ranges::find(primitives, material, &Primitive::material);
    if (into == primitives.end()) into = primitives.insert(into, {material});
    for (const glm::uvec3& triangle : triangles) into->triangles.push_back(triangle + base);
  }
  for (const Morph& target : other.morphs) {
    auto into = std::ranges::find(morphs, target.name, &Morph::name);
    // With 10 vertices here and 4 added, a target that only the other mesh has gets 10 zeros
    // before its own 4 offsets.
    if (into == morphs.end()) into = morphs.insert(into, {target.name, std::vector(base, vec3(0)), target.weight});
    into->offsets.insert(into->offsets.end(), target.offsets.begin(), target.offsets.end());
  }
  // Targets that the other mesh lacks leave the new vertices unmoved.
  for (Morph& target : morphs) target.offsets.resize(vertices.size(), vec3(0));
  return *this;
}

Mesh Mesh::mirrored() const {
  Mesh result = *this;
  // The negative scale makes transform() reverse the triangles as well, so the image still faces
  // outwards.
  result.transform(placement({}, no_turn, {-1, 1, 1}));
  for (Vertex& vertex : result.vertices) {
    for (Influence& influence : vertex.weights) influence.joint = twin(influence.joint);
  }
  return result;
}

static void reverse_triangles(Mesh& mesh) {
  for (Primitive& primitive : mesh.primitives) {
    for (glm::uvec3& triangle : primitive.triangles) std::swap(triangle.y, triangle.z);
  }
}

Mesh& Mesh::flip() {
  reverse_triangles(*this);
  return each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::transform(const mat4& matrix) {
  // The inverse transpose keeps normals at right angles to the surface under uneven scales; the
  // matrix has to be invertible.
  const glm::mat3 linear(matrix), for_normals = glm::transpose(glm::inverse(linear));
  for (Vertex& vertex : vertices) {
    vertex.position = matrix * vec4(vertex.position, 1);
    vertex.normal = glm::normalize(for_normals * vertex.normal);
  }
  for (Morph& target : morphs) {
    // Offsets are displacements, so the matrix's translation must not reach them.
    for (vec3& offset : target.offsets) offset = linear * offset;
  }
  if (glm::determinant(linear) < 0) reverse_triangles(*this);
  return *this;
}

Mesh& Mesh::each(const std::function<void(Vertex&)>& change) {
  for (Vertex& vertex : vertices) change(vertex);
  return *this;
}

Mesh& Mesh::tint(vec4 color) {
  return each([&](Vertex& vertex) { vertex.color = color; });
}

Mesh& Mesh::bind(const std::string& joint) {
  return each([&](Vertex& vertex) { vertex.weights = {{joint}}; });
}

Mesh& Mesh::use(const Material& material) {
  // Copied before the primitives are replaced, so the material may come from this very mesh.
  Primitive all{material};
  for (const Primitive& part : primitives) {
    all.triangles.insert(all.triangles.end(), part.triangles.begin(), part.triangles.end());
  }
  primitives = {std::move(all)};
  return *this;
}

Mesh& Mesh::remove(const std::function<bool(const Vertex&)>& test) {
  for (Primitive& primitive : primitives) {
    // Vertices stay even when unused, which keeps the indices and morph offsets valid.
    std::erase_if(primitive.triangles,
                  [&](glm::uvec3 t) { return test(vertices[t.x]) && test(vertices[t.y]) && test(vertices[t.z]); });
  }
  return *this;
}

Mesh& Mesh::smooth() {
  const std::vector<uint32_t> same = weld(vertices);
  std::vector sums(vertices.size(), vec3(0));
  for (const Primitive& primitive : primitives) {
    for (const glm::uvec3& t : primitive.triangles) {
      const vec3 corner = vertices[t.x].position;
      // Its length is twice the triangle's area, so larger triangles count for more.
      const vec3 area = glm::cross(vertices[t.y].position - corner, vertices[t.z].position - corner);
      for (int i = 0; i < 3; ++i) sums[same[t[i]]] += area;
    }
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Vertices without triangles, or whose triangles cancel out, keep their old normal.
    if (glm::length(sums[same[i]]) > 1e-15f) vertices[i].normal = glm::normalize(sums[same[i]]);
  }
  return *this;
}

Mesh& Mesh::morph(const std::string& target, const std::function<vec3(const Vertex&)>& field) {
  // Unlike add(), this does not look for an equal name: a repeated one makes a second target.
  Morph& added = morphs.emplace_back(Morph{target});
  for (const Vertex& vertex : vertices) added.offsets.push_back(field(vertex));
  return *this;
}

size_t Mesh::triangle_count() const {
  size_t count = 0;
  for (const Primitive& primitive : primitives) count += primitive.triangles.size();
  return count;
}

}  // namespace Content
