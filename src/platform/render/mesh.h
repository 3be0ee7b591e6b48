#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/math.h"
#include "platform/render/gl.h"

namespace Zandory {

/// What blend shapes move.
struct Vertex {
  Vec3 position{0};
  Vec3 normal{0};
};

/// What they leave alone.
struct VertexDetail {
  Vec2 uv{0};
  glm::u8vec4 color{255};
  glm::u8vec4 joints{0};
  Vec4 weights{1, 0, 0, 0};
};

struct BlendShape {
  struct Offset {
    std::uint32_t vertex;
    Vertex by;
  };

  std::string name;
  /// Only the vertices that move.
  std::vector<Offset> offsets;
};

struct Joint {
  std::string name;
  /// From the mesh's space to the joint's, in the bind pose.
  Mat4 inverse_bind{1};
};

/// Triangles run anticlockwise as seen from the front. Every index must be in range.
struct MeshData {
  /// A run of `indices` that has a material of its own.
  struct Part {
    std::uint32_t first;
    std::uint32_t count;
  };

  std::vector<Vertex> vertices;
  /// One for each vertex.
  std::vector<VertexDetail> details;
  std::vector<std::uint32_t> indices;
  std::vector<Part> parts;
  std::vector<BlendShape> shapes;
  std::vector<Joint> joints;
};

/// Geometry that any number of renderers share. It never changes.
class Mesh final : public Asset {
 public:
  explicit Mesh(MeshData data);

  const MeshData data;

  std::optional<int> find_shape(std::string_view shape_name) const;

  /// Around the vertices, with room for any one blend shape at full weight.
  const Bounds& bounds() const { return bounds_; }
  /// The same around the vertices that each joint moves.
  const std::vector<Bounds>& joint_bounds() const { return joint_bounds_; }

  /// Sets the mesh up for drawing; `deformed`, if not 0, is a buffer to take the vertices from instead.
  void bind(unsigned deformed) const;
  void draw(const MeshData::Part& part) const;

 private:
  Bounds bounds_;
  std::vector<Bounds> joint_bounds_;

  mutable GlObject layout_{GlKind::vertex_array};
  mutable GlObject vertices_{GlKind::buffer};
  mutable GlObject details_{GlKind::buffer};
  mutable GlObject indices_{GlKind::buffer};
};

}  // namespace Zandory
