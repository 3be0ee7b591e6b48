// Meshes while they are being modelled.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "kit/math.h"
#include "kit/painter.h"

namespace Content {

// Without a shader, only "_Color" and "_MainTex" count: they become glTF's base colour and texture.
struct Material {
  std::string shader;
  std::map<std::string, vec4> colors;
  std::map<std::string, float> floats;
  std::map<std::string, Image> textures;

  bool operator==(const Material&) const = default;
};

struct Influence {
  std::string joint;
  float weight = 1;
};

// The joints a vertex follows. The strongest four are written, scaled to a sum of 1.
using Weights = std::vector<Influence>;

// `a` at t = 0, `b` at t = 1.
Weights blend(const Weights& a, const Weights& b, float t);

struct Vertex {
  vec3 position{};
  vec2 uv{};  // (0, 0) is the top left of the picture, as for the painter
  vec4 color{1};
  Weights weights;
  vec3 normal{0, 0, 1};
};

struct Primitive {
  Material material;
  std::vector<glm::uvec3> triangles;  // counter-clockwise seen from outside
};

struct Morph {
  std::string name;
  std::vector<vec3> offsets;  // one for each vertex
  float weight = 0;           // at rest, 0..1
};

// The operations change the mesh and return it, so they chain.
struct Mesh {
  std::string name;  // empty takes the name of its node
  std::vector<Vertex> vertices;
  std::vector<Primitive> primitives;
  std::vector<Morph> morphs;
  bool morph_normals = true;  // whether the morph targets also turn the normals

  // Appends a mesh; primitives of equal material and morph targets of equal name become one.
  Mesh& add(const Mesh& other);
  // Appends the mesh's own mirror image.
  Mesh& add_mirror() { return add(mirrored()); }
  // The mirror image in x, with joints "…_l" and "…_l_…" turned into their right twins and the other way round.
  Mesh mirrored() const;
  // Turns the mesh inside out.
  Mesh& flip();
  Mesh& transform(const mat4& matrix);
  Mesh& each(const std::function<void(Vertex&)>& change);
  Mesh& tint(vec4 color);
  // Makes every vertex follow one joint.
  Mesh& bind(const std::string& joint);
  // Makes the whole mesh one primitive of this material.
  Mesh& use(const Material& material);
  // Drops the triangles whose three corners all pass the test.
  Mesh& remove(const std::function<bool(const Vertex&)>& test);
  // Computes the normals from the triangles, smooth across vertices that lie at the same place.
  Mesh& smooth();
  // Adds a morph target that displaces each vertex by the field's value.
  Mesh& morph(const std::string& target, const std::function<vec3(const Vertex&)>& field);

  size_t triangle_count() const;
};

// For each vertex, the first vertex at the same place.
std::vector<uint32_t> weld(const std::vector<Vertex>& vertices);

// The joint's name on the other side of the figure; a joint in the middle keeps its name.
std::string twin(std::string joint);

}  // namespace Content
