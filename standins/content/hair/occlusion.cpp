/*
 * Marks the cells of a grid that a mesh's triangles pass through, then measures how open a point
 * is by marching rays through that grid. The constructor fills the grid once and openness only
 * reads it. Both find cells through cell_of, which clamps a point outside the cube to a border
 * cell.
 */
#include "hair/occlusion.h"

namespace Content {
namespace {

constexpr float cell = 0.003f;
constexpr int cells = 320;  // along each side of a cube around the hair
constexpr vec3 corner = vec3(0, 1.25f, 0) - cell * cells / 2;

size_t cell_of(vec3 point) {
  const glm::ivec3 at = glm::clamp(glm::ivec3((point - corner) / cell), 0, cells - 1);
  return at.x + cells * (at.y + cells * at.z);
}

}  // namespace

Occlusion::Occlusion(const Mesh& mesh) : solid_(size_t{cells} * cells * cells) {
  for (const Primitive& primitive : mesh.primitives) {
    for (const glm::uvec3& triangle : primitive.triangles) {
      const vec3 a = mesh.vertices[triangle.x].position;
      const vec3 ab = mesh.vertices[triangle.y].position - a, ac = mesh.vertices[triangle.z].position - a;
      // An edge of 0.018 is sampled every 0.0018, a tenth of its length, so that neighbouring
      // samples along it are closer than a cell.
      const vec2 step = 0.6f * cell / vec2(glm::length(ab), glm::length(ac));
      for (int i = 0; i * step.x <= 1; ++i) {
        for (int j = 0; i * step.x + j * step.y <= 1; ++j)
          solid_[cell_of(a + ab * (i * step.x) + ac * (j * step.y))] = true;
      }
    }
  }
}

float Occlusion::openness(vec3 point, vec3 normal) const {
  constexpr int rays = 32, steps = 24;
  // Over the half sphere around +z, denser towards its pole.
  static const std::vector<vec3> directions = [] {
    std::vector<vec3> result;
    for (int i = 0; i < rays; ++i) {
      const float spread = 0.9f * (i + 0.5f) / rays;
      result.emplace_back(std::sqrt(spread) * vec2(std::cos(2.4f * i), std::sin(2.4f * i)), std::sqrt(1 - spread));
    }
    return result;
  }();
  const glm::mat3 frame = glm::mat3_cast(quat(vec3(0, 0, 1), normal));
  // Starts 1.2 cells off the surface, so that the surface does not block its own rays. This counts
  // on a normal of unit length.
  const vec3 from = point + normal * (1.2f * cell);
  int open = 0;
  for (const vec3& direction : directions) {
    const vec3 stride = frame * direction * cell;
    int step = 1;
    while (step < steps && !solid_[cell_of(from + stride * static_cast<float>(step))]) ++step;
    open += step == steps;
  }
  return static_cast<float>(open) / rays;
}

}  // namespace Content
