#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <span>

#include "platform/render/material.h"

// Geometry that is made anew each frame: UI, overlays and full-screen passes.
namespace Zandory {

struct FlatVertex {
  Vec3 position{0};
  Vec2 uv{0};
  /// With straight alpha.
  glm::u8vec4 color{255};
};

/// Draws triangles, three vertices each and seen from either side, in the view being drawn. They are hidden by what is
/// nearer and hide nothing themselves.
void draw_flat(std::span<const FlatVertex> triangles, const Material& material, const Mat4& model_view,
               const Mat4& projection);

/// Fills the view being drawn, with `v_uv` running over `uv`.
void fill_view(const Material& material, Rect uv = {0, 0, 1, 1});

}  // namespace Zandory
