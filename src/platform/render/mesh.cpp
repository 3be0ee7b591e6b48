/*
 * Computes the bounds once, at construction, and puts the geometry into GL buffers at the first
 * `bind`. Later binds reuse the buffers and choose just where positions and normals come from.
 * `draw` relies on the `bind` before it.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/render/attributes.h"

namespace Zandory {

// `given` has been moved from by the time the joints are counted, so the count comes from `data`,
// which is declared first.
Mesh::Mesh(MeshData given) : data(std::move(given)), joint_bounds_(data.joints.size()) {
  // How far each vertex gets, at rest or under one shape: at x = 1, with shapes that move it by 2
  // and by -3, from -2 to 3.
  std::vector<Bounds> reach(data.vertices.size());
  for (std::size_t i = 0; i < reach.size(); ++i) reach[i].add(data.vertices[i].position);
  for (const BlendShape& shape : data.shapes) {
    for (const auto& [vertex, by] : shape.offsets) reach[vertex].add(data.vertices[vertex].position + by.position);
  }
  for (std::size_t i = 0; i < reach.size(); ++i) {
    bounds_.add(reach[i]);
    // Without joints `joint_bounds_` is empty, yet the default weights name joint 0, hence the
    // check.
    for (int slot = 0; slot < 4 && !data.joints.empty(); ++slot) {
      if (data.details[i].weights[slot] > 0) joint_bounds_[data.details[i].joints[slot]].add(reach[i]);
    }
  }
}

std::optional<int> Mesh::find_shape(std::string_view shape_name) const {
  const auto found = std::ranges::find(data.shapes, shape_name, &BlendShape::name);
  return found == data.shapes.end() ? std::nullopt : std::optional<int>(found - data.shapes.begin());
}

void Mesh::bind(unsigned deformed) const {
  // Asked before `name()`, which creates the array.
  const bool uploaded = layout_.exists();
  glBindVertexArray(layout_.name());
  if (!uploaded) {
    // The vertex array records the index buffer, so it must be bound by now.
    fill_buffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name(), data.indices, GL_STATIC_DRAW);
    fill_buffer(GL_ARRAY_BUFFER, vertices_.name(), data.vertices, GL_STATIC_DRAW);
    fill_buffer(GL_ARRAY_BUFFER, details_.name(), data.details, GL_STATIC_DRAW);
    set_attribute<VertexDetail>(Attribute::uv, 2, GL_FLOAT, offsetof(VertexDetail, uv));
    set_attribute<VertexDetail>(Attribute::color, 4, GL_UNSIGNED_BYTE, offsetof(VertexDetail, color));
    set_attribute<VertexDetail>(Attribute::joints, 4, GL_UNSIGNED_BYTE, offsetof(VertexDetail, joints));
    set_attribute<VertexDetail>(Attribute::weights, 4, GL_FLOAT, offsetof(VertexDetail, weights));
  }
  // Set at each bind, since renderers that share the mesh may pass different buffers.
  glBindBuffer(GL_ARRAY_BUFFER, deformed ? deformed : vertices_.name());
  set_attribute<Vertex>(Attribute::position, 3, GL_FLOAT, offsetof(Vertex, position));
  set_attribute<Vertex>(Attribute::normal, 3, GL_FLOAT, offsetof(Vertex, normal));
}

void Mesh::draw(const MeshData::Part& part) const {
  // The offset is in bytes: a part that starts at index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(part.first * sizeof(std::uint32_t)));
}

}  // namespace Zandory
