/*
 * Builds both eyebrows as strips lying just above the forehead, with a blend shape for each brow
 * unit. One strip is shaped and then mirrored; its uv.x keeps the place along the brow, which the
 * shapes read back to find each vertex's motion. Resting and moved points go through the same
 * projection onto a default HeadShape, so a raised or lowered brow still ends on the curve of the
 * skin.
 */
#include "face/expressions.h"
#include "face/head.h"
#include "kit/shapes.h"

namespace Content {
namespace {

constexpr float brow_height = 1.378f;

vec3 on_forehead(vec2 at) {
  const HeadShape head;
  const vec3 skin = head.front(at);
  return skin + head.normal(skin) * 0.003f;
}

// How a unit moves the left brow, from its inner end (0) to its outer one (1).
vec2 brow_motion(TrkExpression unit, float along) {
  const float inner = (1 - along) * (1 - along);
  switch (unit) {
    case TRK_brow_down_l: return {-0.007f * (1 - along), -0.021f * (1 - along) + 0.003f * along};
    case TRK_brow_inner_up: return {-0.002f * inner, 0.025f * inner - 0.004f * along};
    case TRK_brow_up_l: return {0, 0.014f + 0.008f * std::sin(along * pi)};
    default: return {};
  }
}

}  // namespace

Mesh brow_mesh(const BrowShape& shape) {
  const auto height = through(shape.heights), width = through(shape.widths);
  Mesh brows = grid(20, 2, [&](Vertex& vertex, float u, float v) {
    // The columns crowd at the ends, which are round.
    const float along = ease(0, 1, u), round = std::sqrt(1 - std::pow(std::abs(2 * along - 1), 12.f));
    const float y = brow_height + height(along) + width(along) * round * (0.5f - v);
    vertex.position = on_forehead({glm::mix(shape.inner, shape.outer, along), y});
    vertex.color = vec4(vec3(glm::mix(1.f, 0.8f, v)), glm::mix(0.6f, 1.f, ease(0, 0.3f, along)));
    vertex.uv.x = along;
  });
  add_shapes(brows.add_mirror(), brow_units, [](TrkExpression unit, const Vertex& vertex) {
    const vec2 at = vertex.position;
    const bool for_right = name_of(unit).ends_with("_r");
    if (unit != TRK_brow_inner_up && for_right != (at.x < 0)) return vec3(0);
    // A right unit must directly follow its left one in the enum: subtracting `for_right` turns
    // brow_up_r into brow_up_l.
    const vec2 motion = brow_motion(static_cast<TrkExpression>(unit - for_right), vertex.uv.x);
    // Both ends are projected because the vertex is already lifted off the skin; no motion then
    // gives exactly no offset.
    return on_forehead(at + motion * vec2(glm::sign(at.x), 1)) - on_forehead(at);
  });
  return brows.bind("head").use({.shader = "Toon/Transparent", .colors = {{"_Color", rgb(0x644530)}}});
}

}  // namespace Content
