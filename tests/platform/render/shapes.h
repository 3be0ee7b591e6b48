/*
 * Builds the simple scenes that drawing tests share: a flat strip, an object that shows a mesh in
 * one colour, and a camera at a given place.
 */
#pragma once

#include "platform/core/object.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_renderer.h"

namespace Zandory {

/// A strip 1 wide and `rows` high, standing on the origin and facing -z.
inline MeshData strip(std::uint32_t rows = 1) {
  MeshData mesh;
  // There is one more row of vertices than of squares, so `rows` must be at least 1 for the
  // division below.
  for (std::uint32_t row = 0; row <= rows; ++row) {
    for (const float x : {-0.5f, 0.5f}) {
      mesh.vertices.push_back({{x, row, 0}, {0, 0, -1}});
      mesh.details.push_back({.uv = {x + 0.5f, static_cast<float>(row) / static_cast<float>(rows)}});
    }
    const std::uint32_t a = 2 * row;
    // Row 0 gives the triangles 0, 1, 2 and 1, 3, 2. The topmost vertices start no square.
    if (row < rows) mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
  }
  mesh.parts = {{0, 6 * rows}};
  return mesh;
}

inline SkinnedRenderer& show(Object& object, MeshData mesh, Color color, const char* shader = "Unlit/Texture") {
  SkinnedRenderer& renderer = object.add<SkinnedRenderer>();
  renderer.set_mesh(std::make_shared<Mesh>(std::move(mesh)));
  // Each call makes its own material, so a colour set here does not reach other objects.
  renderer.materials = {std::make_shared<Material>(shader)};
  renderer.materials[0]->set_color("_Color", color);
  return renderer;
}

inline Camera& camera_at(Vec3 position, Color background = white) {
  Camera& camera = Object::create("Camera").add<Camera>();
  camera.transform().local_position = position;
  camera.background = background;
  return camera;
}

}  // namespace Zandory
