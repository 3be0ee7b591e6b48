/*
 * Builds the teeth and the tongue as meshes bound to the joint "head", with blend shapes for the
 * mouth's units. Both are placed from the depth of the lips on the default head. Units before
 * TRK_tongue_out move the lower teeth and the tongue with the jaw, while the later ones push the
 * tongue out and draw both rows of teeth away.
 */
#include "face/expressions.h"
#include "face/head.h"
#include "kit/shapes.h"

namespace Content {
namespace {

// Lit teeth would look grey, so the mouth's shade is in the vertex colours.
const Material unlit{.shader = "Unlit/Texture"};

float lips_depth() {
  static const float depth = HeadShape().front({0, mouth_height}).z;
  return depth;
}

// One smooth band, from the gum to the biting edge; `root` is the way to the gum.
Mesh row_of_teeth(float edge, float root, float setback) {
  Mesh row = grid(20, 3, [&](Vertex& vertex, float u, float v) {
    const float across = 2 * u - 1, angle = across * 1.35f, side = across * across;
    // `height` falls from 1 at the gum to 0 at the biting edge, so the gum lies at `edge + root`.
    // The inset thins the band towards the edge.
    const float height = through<float>({1, 0.2f, 0.04f, 0})(v), inset = 0.004f * ease(0.6f, 1, v);
    vertex.position = {(0.053f - inset) * std::sin(angle), edge + root * height + (root > 0 ? 0.016f : 0.008f) * side,
                       lips_depth() - setback - inset - 0.036f * (1 - std::cos(angle)) + 0.25f * root * height};
    vertex.color = glm::mix(rgb(0xffffff), rgb(0xb89ca0), std::min(0.9f * side + 0.3f * ease(0.6f, 1, v), 1.f));
  });
  add_shapes(row, mouth_units, [&](TrkExpression unit, const Vertex&) {
    // Beside a tongue that is stuck out, they would look like fangs.
    if (unit >= TRK_tongue_out) return vec3(0, 0.6f * root, -0.01f);
    return root > 0 ? vec3(0) : jaw_offset(unit) * 1.06f;
  });
  // A negative root turns the band upside down and with it the winding of its faces, so the lower
  // row has to be flipped.
  return root > 0 ? row : row.flip();
}

// Where a unit puts the tip of the tongue, beyond straight out.
vec2 tongue_aim(TrkExpression unit) {
  switch (unit) {
    case TRK_tongue_left: return {1, 0};
    case TRK_tongue_right: return {-1, 0};
    case TRK_tongue_curl: return {0, 0.5f};
    case TRK_tongue_up: return {0, 1};
    case TRK_tongue_up_left: return {0.8f, 0.9f};
    case TRK_tongue_up_right: return {-0.8f, 0.9f};
    case TRK_tongue_down: return {0, -0.6f};
    case TRK_tongue_down_left: return {0.8f, -0.5f};
    case TRK_tongue_down_right: return {-0.8f, -0.5f};
    default: return {};
  }
}

}  // namespace

Mesh teeth_mesh() {
  // The lower row stands 0.008 behind the upper one, and its edge reaches 0.003 above the upper
  // edge, so the upper teeth overlap it.
  Mesh lower = row_of_teeth(mouth_height - 0.003f, -0.014f, 0.02f);
  return lower.add(row_of_teeth(mouth_height - 0.006f, 0.02f, 0.012f)).bind("head").use(unlit);
}

Mesh tongue_mesh() {
  const float tip = lips_depth() - 0.02f, length = 0.06f;
  // About 1 at the tip and 0 at the root.
  const auto along = [&](const Vertex& vertex) { return 1 + (vertex.position.z - tip) / length; };
  Mesh tongue = tube(
      12, 12, [&](float v) { return vec3(0, mouth_height + 0.012f * v * v - 0.002f, tip - length * v * v); },
      [](float v) {
        // Rounds the tip: the radius grows from 0 at v = 0 to its full size near v = 0.65. Without
        // the limit at 0, the square would narrow the tongue again after that.
        const float into_tip = std::max(1 - 2.4f * v * v, 0.f);
        return vec2(0.026f, 0.0065f) * std::sqrt(1 - into_tip * into_tip);
      },
      {0, 1, 0});
  tongue.each([&](Vertex& vertex) {
    const float groove = bell(vertex.position.x, 0.004f) * ease(1, 0.85f, along(vertex));
    vertex.color = glm::mix(rgb(0x8a2c40), rgb(0xf58490), ease(0, 0.85f, along(vertex)) * (1 - 0.25f * groove));
  });
  add_shapes(tongue, mouth_units, [&](TrkExpression unit, const Vertex& vertex) {
    if (unit == TRK_funnel) return jaw_offset(unit) * 1.2f;
    if (unit < TRK_tongue_out) return jaw_offset(unit) * vec3(1, glm::mix(0.35f, 0.85f, along(vertex)), 0.6f);
    const vec2 aim = tongue_aim(unit);
    // Only the front 0.4 of the tongue bends. The limit keeps the base of the power from going
    // negative, which would give NaN.
    const float bend = std::pow(std::max(along(vertex) - 0.6f, 0.f) / 0.4f, 1.5f);
    const float lift = -0.007f * along(vertex) + ((aim.y > 0 ? 0.048f : 0.025f) * aim.y - 0.022f) * bend;
    // The direction includes the push forwards, so each tongue unit is a whole pose and not an
    // addition to TRK_tongue_out.
    return vec3(aim.x * (0.008f + 0.018f * bend), lift, 0.044f - 0.006f * std::max(aim.y, 0.f) * bend);
  });
  return tongue.bind("head").use(unlit);
}

}  // namespace Content
