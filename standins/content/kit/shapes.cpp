/*
 * Builds surfaces by reducing each shape to a sheet of vertices. An ellipsoid is a lathe, a tube
 * is a loft, and both go through surface() and grid() to sheet(), which makes the triangles and
 * normals. Seams and poles keep separate vertices with their own uv; welding by position is what
 * closes them in the shading.
 */
#include "kit/shapes.h"

namespace Content {

Mesh sheet(const std::vector<std::vector<Vertex>>& rows) {
  Mesh mesh;
  for (const auto& row : rows) mesh.vertices.insert(mesh.vertices.end(), row.begin(), row.end());
  auto& triangles = mesh.primitives.emplace_back().triangles;
  const std::vector<uint32_t> same = weld(mesh.vertices);
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Where a row shrinks to a pole, one half of each quad has two corners in the same place and
    // is left out.
    if (same[a] != same[b] && same[b] != same[c] && same[c] != same[a]) triangles.emplace_back(a, b, c);
  };
  const auto width = static_cast<uint32_t>(rows.front().size());
  for (uint32_t row = 0; row + 1 < rows.size(); ++row) {
    for (uint32_t column = 0; column + 1 < width; ++column) {
      const uint32_t a = row * width + column, b = a + 1, c = a + width, d = c + 1;
      // The two halves are cut the opposite way, so that a symmetric shape is shaded symmetrically.
      if (2 * column + 1 < width) {
        add(a, c, d), add(a, d, b);
      } else {
        add(a, c, b), add(b, c, d);
      }
    }
  }
  // Replaces normals that a caller has set, wherever triangles meet the vertex.
  mesh.smooth();
  return mesh;
}

Mesh grid(int columns, int rows, const std::function<void(Vertex&, float, float)>& shape) {
  std::vector vertices(rows + 1, std::vector<Vertex>(columns + 1));
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // Both counts have to be at least 1. The shape function runs after uv is set, so it may
      // change it.
      const vec2 uv = vec2(column, row) / vec2(columns, rows);
      vertices[row][column].uv = uv;
      shape(vertices[row][column], uv.x, uv.y);
    }
  }
  return sheet(vertices);
}

Mesh surface(int columns, int rows, const std::function<vec3(float, float)>& position) {
  return grid(columns, rows, [&](Vertex& vertex, float u, float v) { vertex.position = position(u, v); });
}

Mesh loft(const std::vector<std::vector<vec3>>& rings) {
  const int sides = static_cast<int>(rings.front().size()), rows = static_cast<int>(rings.size()) - 1;
  return surface(sides, rows,
                 [&](float u, float v) { return rings[std::lround(v * rows)][std::lround(u * sides) % sides]; });
}

Mesh lathe(int sides, int rows, const std::function<vec2(float)>& profile) {
  return surface(sides, rows, [&](float u, float v) {
    const vec2 point = profile(v);
    // u = 0 lies at the back (-z) and u = 0.5 at the front, so the seam is behind.
    return vec3(-point.x * std::sin(u * tau), point.y, -point.x * std::cos(u * tau));
  });
}

Mesh tube(int sides, int rows, const std::function<vec3(float)>& path, const std::function<vec2(float)>& radii,
          vec3 up) {
  std::vector<std::vector<vec3>> rings(rows + 1);
  for (int row = 0; row <= rows; ++row) {
    const float v = static_cast<float>(row) / rows;
    // The slope is taken across a short stretch, one-sided at the ends. The path must not stand
    // still there.
    const vec3 along = glm::normalize(path(std::min(v + 0.002f, 1.f)) - path(std::max(v - 0.002f, 0.f)));
    // An `up` along the path gives no sideways direction, so its components are rotated: (0, 0, 1)
    // becomes (0, 1, 0).
    if (glm::length(glm::cross(up, along)) < 1e-4f) up = vec3(up.y, up.z, up.x);
    const vec3 across = glm::normalize(glm::cross(up, along)), center = path(v);
    // Carried into the next ring, which is what prevents twisting.
    up = glm::cross(along, across);
    const vec2 radius = radii(v);
    for (int side = 0; side < sides; ++side) {
      const float angle = tau * side / sides;
      rings[row].push_back(center - across * (radius.x * std::sin(angle)) - up * (radius.y * std::cos(angle)));
    }
  }
  return loft(rings);
}

Mesh ellipsoid(vec3 center, vec3 radii, int sides, int rows) {
  // Shaped as a unit sphere first; transform() then corrects the normals for unequal radii.
  return lathe(sides, rows, [](float v) { return vec2(std::sin(v * pi), std::cos(v * pi)); })
      .transform(placement(center, no_turn, radii));
}

Mesh nothing(const std::string& joint) {
  // Inside the body or the head, so that it adds nothing to an avatar's bounds.
  const vec3 hidden = joint == "hips" ? vec3(0, 0.7f, 0) : vec3(0, 1.37f, 0);
  Mesh mesh{.vertices = std::vector(3, Vertex{hidden}), .primitives = {{.triangles = {{0, 1, 2}}}}};
  return mesh.bind(joint);
}

}  // namespace Content
