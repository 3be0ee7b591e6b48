/*
 * Computes how far each expression unit displaces a point of the skin, and turns such fields into
 * blend shapes. For the skin, three sources are added: the jaw's motion scaled by the point's
 * share of it, the lips' own motion, and the motion of paired units. Paired units are written for
 * the left side only and reflected for the right. The unit lists fix which shapes a mesh gets and
 * in what order, and the unit names decide which side a shape belongs to.
 */
#include "face/expressions.h"

#include "face/sculpt.h"

namespace Content {
namespace {

// Both ends are included, and the units in `before` stay in front of the range.
Units range(TrkExpression first, TrkExpression last, Units before = {}) {
  for (int unit = first; unit <= last; ++unit) before.push_back(static_cast<TrkExpression>(unit));
  return before;
}

// How much of the jaw's motion the skin shares. The lips part in an oval, and the corners go a little of the way.
float jaw_share(const SkinPoint& point) {
  const float up = point.bearing.y, corner = 0.32f * bell(point.reach, 0.1f);
  const float spread = glm::mix(0.7f, 1.1f, ease(0, 0.05f, point.reach));
  // Both branches give `corner` at up = 0, so the skin does not tear beside the mouth. Straight
  // above the lips the share is 0; straight below it is 1 before the chin and depth factors.
  const float share = up > 0 ? corner * (1 - up) * (1 - up) : glm::mix(corner, 1.f, std::pow(-up, spread));
  // The chin drops less than the lip, which keeps the face round.
  return share * glm::mix(1.f, 0.7f, ease(0.01f, 0.09f, point.reach)) * ease(-0.1f, 0.1f, point.position.z);
}

// Moves sideways along the curve of the face instead of leaving it.
vec3 slide(const SkinPoint& point, float x, float y) {
  // The face is taken as the parabola z = -x² / 0.3, and this is the exact change along it: from
  // position.x = 0.03, a step of 0.016 sinks by about 0.004. Moving up also brings the point
  // forward.
  return {x, y, -x * (point.position.x + x / 2) / 0.15f + y * 0.3f};
}

// The units that come in pairs, as they act on the left side.
vec3 left_offset(TrkExpression unit, const SkinPoint& point) {
  const float side = std::max(point.bearing.x, 0.f), near = bell(point.reach, 0.045f);
  const float cheek = spot(point.position, {0.105f, 1.238f}, {0.045f, 0.032f}) * ease(0, 0.1f, point.position.z);
  switch (unit) {
    case TRK_smile_l:
      // The squared `side` lifts the corner by 0.018 while the middle of the lips sinks by 0.001,
      // before `near` fades both.
      return slide(point, 0.016f * side, 0.019f * side * side - 0.001f) * near + vec3(0.004f, 0.004f, 0.005f) * cheek;
    case TRK_frown_l: return slide(point, 0.001f * side, -0.021f * side * side + 0.002f) * near;
    case TRK_dimple_l: return (slide(point, 0.01f, 0.004f) - vec3(0, 0, 0.004f)) * side * side * near;
    case TRK_stretch_l: return slide(point, 0.017f * side, -0.006f * side * side) * near;
    case TRK_cheek_up_l: return vec3(0.004f, 0.008f, 0.008f) * cheek + slide(point, 0, 0.004f) * side * side * near;
    default: return {};
  }
}

vec3 lip_offset(TrkExpression unit, const SkinPoint& point) {
  const vec3 p = point.position;
  const float across = point.bearing.x, up = point.bearing.y;
  const float near = bell(point.reach, 0.04f), lips = bell(point.reach, 0.025f), middle = 1 - across * across;
  // Clamping at 0 keeps the power from seeing a negative base, which would give NaN, and confines
  // each weight to its own lip.
  const float upper = std::pow(std::max(up, 0.f), 0.8f) * lips, lower = std::pow(std::max(-up, 0.f), 0.8f) * lips;
  // Rolling in scales with the distance from the lip line: at reach 0.004 the upper lip drops by
  // at most 0.003, so it folds towards the line without crossing it.
  const float rolled = std::min(point.reach, 0.008f);
  const vec2 left(std::abs(p.x), p.y);
  switch (unit) {
    case TRK_mouth_left: return slide(point, 0.02f, 0.004f * across) * near;
    case TRK_mouth_right: return slide(point, -0.02f, -0.004f * across) * near;
    case TRK_upper_lip_in: return vec3(0, -0.75f * rolled, -0.004f) * upper;
    case TRK_lower_lip_in: return vec3(0, 0.9f * rolled, -0.005f) * lower;
    case TRK_upper_lip_up: return vec3(0, 0.009f, 0.002f) * upper;
    case TRK_lower_lip_down: return vec3(0, -0.012f, 0) * lower;
    case TRK_upper_lip_out: return vec3(0, 0.003f, 0.009f) * upper;
    case TRK_lower_lip_out: return vec3(0, -0.003f, 0.01f) * lower;
    case TRK_funnel:
      return slide(point, -0.014f * across, -0.004f * across * across) * near + vec3(0, 0.005f, 0.008f) * upper +
             vec3(0, -0.002f, 0.01f) * lower;
    case TRK_pucker:
      return slide(point, -0.019f * across, -0.004f * across * across) * near +
             vec3(0, 0.3f * rolled * up, 0.014f) * lips;
    case TRK_chin_up:
      return vec3(0, 0.005f, 0.003f) * middle * lips +
             vec3(0, 0.007f, 0.004f) * spot(p, {0, 1.155f}, {0.045f, 0.025f}) * ease(0, 0.1f, p.z);
    case TRK_sneer:
      return vec3(0, 0.005f, 0.001f) *
             (upper + 1.3f * spot(left, {0.02f, 1.25f}, {0.025f, 0.02f}) * ease(0, 0.1f, p.z));
    case TRK_puff:
      return vec3(p.x * 0.09f, -0.004f, 0.022f) * spot(left, {0.13f, 1.215f}, {0.075f, 0.06f}) *
                 ease(-0.02f, 0.1f, p.z) +
             slide(point, -0.01f * across, -0.004f * across * across) * near;
    case TRK_jaw_open: return vec3(0, 0.009f, 0) * upper + slide(point, -0.002f * across, 0) * near;
    default: return {};
  }
}

}  // namespace

// Units that no function here handles, such as the blinks, still get a shape, with zero offsets.
const Units head_units = range(TRK_blink_l, TRK_tongue_down_right);
const Units eye_units = {TRK_blink_l,     TRK_blink_r, TRK_squint_l, TRK_squint_r,  TRK_look_down_l,
                         TRK_look_down_r, TRK_wide_l,  TRK_wide_r,   TRK_look_up_l, TRK_look_up_r};
const Units brow_units = range(TRK_brow_down_l, TRK_brow_up_r);

const Units mouth_units = range(TRK_tongue_out, TRK_tongue_down_right,
                                {TRK_jaw_forward, TRK_jaw_left, TRK_jaw_open, TRK_jaw_right, TRK_funnel});

std::string name_of(TrkExpression unit) {
#define NAME(name) #name,
  static constexpr const char* names[] = {TRK_EXPRESSIONS(NAME)};
#undef NAME
  // The suffixes _l and _r of these names steer the mirroring, so renaming a unit can change its
  // motion. The unit must be a valid index.
  return names[unit];
}

// The field returns an offset from the resting position, not a new position.
void add_shapes(Mesh& mesh, const Units& units, const std::function<vec3(TrkExpression, const Vertex&)>& field) {
  // Far below a pixel, and leaving these out is what keeps the shapes sparse.
  constexpr float negligible = 3e-4f;
  for (const TrkExpression unit : units) {
    mesh.morph(name_of(unit), [&](const Vertex& vertex) {
      const vec3 offset = field(unit, vertex);
      return glm::length(offset) < negligible ? vec3(0) : offset;
    });
  }
  mesh.morph_normals = false;
}

vec3 jaw_offset(TrkExpression unit) {
  switch (unit) {
    case TRK_jaw_forward: return {0, 0, 0.012f};
    case TRK_jaw_left: return {0.016f, 0, -0.001f};
    case TRK_jaw_right: return {-0.016f, 0, -0.001f};
    case TRK_jaw_open: return {0, -0.076f, -0.024f};
    // The funnel drops the jaw about a quarter as far as jaw_open does, so mouth_units lists it
    // beside the jaw units.
    case TRK_funnel: return {0, -0.018f, -0.005f};
    default: return {};
  }
}

vec3 skin_offset(TrkExpression unit, const SkinPoint& point) {
  vec3 offset = jaw_offset(unit) * jaw_share(point) + lip_offset(unit, point) + left_offset(unit, point);
  // The tongue parts the lips with a weakened jaw_open and pucker. The recursion stops after one
  // step because jaw_open comes before tongue_out in the enum.
  if (unit >= TRK_tongue_out)
    offset = 0.36f * bell(point.reach, 0.04f) * skin_offset(TRK_jaw_open, point) +
             0.4f * lip_offset(TRK_pucker, point) * vec3(1, 1, 0);
  if (name_of(unit).ends_with("_r")) {
    constexpr vec3 mirror(-1, 1, 1);
    const SkinPoint twin{point.position * mirror, point.bearing * vec2(mirror), point.reach};
    // This replaces the sum above, so a paired unit's motion belongs in left_offset alone; put
    // elsewhere, it would show on the left side only. The point is reflected to the left,
    // evaluated there, and its offset reflected back.
    offset = left_offset(static_cast<TrkExpression>(unit - 1), twin) * mirror;
  }
  // The eye model does not follow the head's shapes.
  return offset * ease(1, 1.45f, from_socket(point.position));
}

}  // namespace Content
