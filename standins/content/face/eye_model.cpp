// Each part of the eye model is a function that gives the left eye's vertex at (u, v) of a grid. Its blend shapes are
// what the function gives under each unit.
#include "face/expressions.h"
#include "face/eye_clips.h"
#include "face/eyes.h"
#include "kit/shapes.h"

namespace Content {
namespace {

constexpr int columns = 32;
constexpr const char* anchor = "eye_anchor";
constexpr vec4 lash_color = rgb(0x2a1c1c);

// One of the left eye's units at full weight, or none for the eye at rest.
using Unit = std::optional<TrkExpression>;

float ball_depth(vec2 at) {
  const vec2 off = at - vec2(eyeball_center);
  return eyeball_center.z + std::sqrt(std::max(eyeball_radius * eyeball_radius - glm::dot(off, off), 0.f));
}

// How far a unit raises the lid's edge.
float lift(const EyeShape& shape, float angle, Unit unit) {
  const float open = shape.edge(std::acos(std::cos(angle))).y - shape.edge(-std::acos(std::cos(angle))).y;
  const bool upper = std::sin(angle) > 0;
  const float across = std::cos(angle), bow = 1 - across * across, overlap = upper ? 0.003f * std::sin(angle) : 0;
  // From the edge to the line between the corners.
  const float to_level = glm::mix(shape.edge(pi).y, shape.edge(0).y, (across + 1) / 2) - shape.edge(angle).y;
  const float to_shut = to_level - 0.55f * shape.below * bow - overlap;
  const float to_arch = to_level + 0.38f * shape.above * bow - overlap / 8;
  switch (unit.value_or(TRK_EXPRESSION_COUNT)) {
    case TRK_blink_l: return to_shut;
    case TRK_squint_l: return to_arch - to_shut / 2;  // with half a blink, the eye closes in a happy arch
    case TRK_look_down_l: return open * (upper ? -0.13f : -0.02f);
    case TRK_wide_l: return open * (upper ? 0.12f : -0.04f);
    case TRK_look_up_l: return open * (upper ? 0.06f : 0.04f);
    default: return 0;
  }
}

// The lids lie in a hollow of the face, but keep clear of the ball. Shapes move in straight lines, so the upper lid
// needs room to cut the corner; it also passes in front of the lower one.
vec3 on_lid(vec2 at, float angle, Unit unit) {
  const float within = ease(0.95f, 0.55f, from_socket(at)), upper = std::max(std::sin(angle), 0.f);
  const float clearance = 0.003f + std::sqrt(upper) * (unit == TRK_blink_l ? 0.0065f : 0.0025f);
  const float face = HeadShape().front(at).z + 0.0005f;
  return {at, glm::mix(face, std::max(face - 0.009f, ball_depth(at) + clearance), within)};
}

vec3 on_edge(const EyeShape& shape, float angle, Unit unit) {
  return on_lid(shape.edge(angle) + vec2(0, lift(shape, angle, unit)), angle, unit);
}

Vertex skin_vertex(vec3 position, vec4 shade) {
  const HeadShape head;
  const vec3 skin = head.front(position);
  return {position, eyes_chart.uv(position), vec4(complexion(skin), 1) * shade, {}, head.normal(skin)};
}

// From the ball over the lid's edge to the rim of the socket.
Vertex lid(const EyeShape& shape, float u, float v, Unit unit) {
  constexpr float spread[] = {0, 0, 0.14f, 0.42f, 0.62f, 0.82f, 1}, follow[] = {1, 1, 1, 0.75f, 0.38f, 0.08f, 0};
  const auto ring = std::lround(v * 6);
  const float angle = u * tau;
  const float on_rim = angle - 0.2f * std::cos(angle);  // the socket lies higher than the eye
  const vec2 rim = socket_center + socket_radii * vec2(std::cos(on_rim), std::sin(on_rim));
  const vec2 at = glm::mix(shape.edge(angle), rim, spread[ring]) + vec2(0, lift(shape, angle, unit) * follow[ring]);
  vec3 position = on_lid(at, angle, unit);
  if (ring == 0) position.z = ball_depth(at) - 0.002f;
  const float lined = ease(-0.3f, 0.1f, std::sin(angle)) * ease(-1, -0.7f, std::cos(angle));
  const vec4 shades[] = {glm::mix(rgb(0xd8a8a4), lash_color, lined), glm::mix(rgb(0xe8bcb4), lash_color, lined),
                         rgb(0xfcf0ec), rgb(0xfef8f6)};
  return skin_vertex(position, ring < 4 ? shades[ring] : vec4(1));
}

// The dark edge: thick over the eye and drawn out at the outer corner, a hairline that fades below it.
Vertex lash_line(const EyeShape& shape, float u, float v, Unit unit) {
  const float angle = glm::mix(-5.f, 16.f, u) * tau / columns;
  const Curve<float> thickness{{-1, 0}, {-0.4f, 0.15f}, {0, 0.36f}, {0.5f, 1.1f}, {1.5f, 1}, {2.5f, 0.55f}, {pi, 0}};
  const float past_tip = angle - 2 * tau / columns, flick = shape.flick * std::exp(past_tip * (past_tip > 0 ? -6 : 10));
  const float outside = glm::mix(-0.0006f, shape.line * thickness(angle) + flick, v);
  vec2 width = shape.edge(angle, outside) - shape.edge(angle);
  // A shut lid no longer curves around the corners.
  if (unit == TRK_blink_l && angle > 0) width = vec2(0.5f * width.x, 0.9f * (outside - 0.7f * flick * v));
  if (unit == TRK_blink_l && angle <= 0) width *= 0.3f;
  vec3 position = on_lid(shape.edge(angle) + width + vec2(0, lift(shape, angle, unit)), angle, unit);

  // It stands out from the lid like a little roof, so that nothing cuts into it.
  position.z = std::max(position.z, on_edge(shape, angle, unit).z - 0.3f * flick * v);
  position.z += 0.001f + ease(-0.4f, 0.4f, angle) * (unit == TRK_blink_l ? 0.004f : 0.0015f);
  return skin_vertex(position, glm::mix(rgb(0xc89890), lash_color, ease(-0.9f, -0.1f, angle)));
}

// A fringe that stands out from both lids. The upper lashes swing over and point down as the eye closes.
Vertex fringe(const EyeShape& shape, float u, float v, Unit unit) {
  const float angle = u * tau, outside = 0.028f * v;
  const vec3 root = on_edge(shape, angle, unit);
  vec3 tip(shape.edge(angle, outside) - shape.edge(angle),
           0.002f + 0.15f * outside - 0.45f * outside * std::cos(angle));
  if (unit == TRK_blink_l && tip.y > 0) tip.y *= -0.7f;
  return {root + tip, lash_chart.uv(lash_eye.edge(angle, outside))};
}

// A film on the ball that darkens towards the lids, and reaches under them for when they open wide.
Vertex film(const EyeShape& shape, float u, float v, Unit) {
  const float angle = u * tau, upper = ease(-0.5f, 0.6f, std::sin(angle));
  const float outside[] = {-0.008f - 0.012f * upper, -0.003f - 0.005f * upper, 0, 0.008f}, dark[] = {0, 0.45f, 1, 1};
  const auto ring = std::lround(v * 3);
  const vec2 at = shape.edge(angle, outside[ring]);
  return {{at, ball_depth(at) + 0.0007f}, eyes_chart.uv(at), rgb(0x483050, dark[ring] * (0.12f + 0.3f * upper))};
}

// Builds a part for both eyes, with a blend shape for each of the units.
Mesh both_eyes(const EyeShape& shape, decltype(lid) part, glm::ivec2 size, const Units& units) {
  std::vector<Vertex> rest;
  Mesh left = grid(size.x, size.y, [&](Vertex& vertex, float u, float v) {
    vertex.position = rest.emplace_back(part(shape, u, v, {})).position;
  });
  Mesh right = left.mirrored();
  const auto shape_side = [&](Mesh& mesh, vec3 mirror, const char* suffix) {
    add_shapes(mesh, units, [&](TrkExpression unit, const Vertex& vertex) {
      if (!name_of(unit).ends_with(suffix)) return vec3(0);
      const auto for_left = static_cast<TrkExpression>(unit - (mirror.x < 0));
      return part(shape, vertex.uv.x, vertex.uv.y, for_left).position * mirror - vertex.position;
    });
    for (size_t i = 0; i < rest.size(); ++i) {
      Vertex& vertex = mesh.vertices[i] = rest[i];
      vertex.position *= mirror, vertex.normal *= mirror;
      if (part != fringe) vertex.uv = eyes_chart.uv(vertex.position);
    }
  };
  shape_side(left, {1, 1, 1}, "_l");
  shape_side(right, {-1, 1, 1}, "_r");
  return left.add(right).bind(anchor);
}

}  // namespace

int add_eye_model(Bundle& bundle, std::optional<int> parent, const EyeShape& shape, const Image& lashes) {
  const Json animation{{"type", "Animation"}, {"clip", bundle.add_clip(idle_eye_clip())}};
  const int model = bundle.add({.name = "eye_model", .parent = parent, .components = {animation}});
  bundle.add({.name = anchor, .parent = model});
  const auto add = [&](const char* name, Mesh mesh, const Material& material) {
    bundle.add({.name = name, .parent = model, .mesh = mesh.use(material)});
  };
  const Mesh fringes = both_eyes(shape, fringe, {columns, 2}, eye_units);
  add(lid_nodes[0], both_eyes(shape, lid, {columns, 6}, eye_units).add(both_eyes(shape, lash_line, {21, 1}, eye_units)),
      {.shader = "Zandory/Eye3D", .colors = {{"_SkinColor", default_skin}}});
  add("eye_shade", both_eyes(shape, film, {24, 3}, {}), {.shader = "Zandory/Eye"});
  add(lid_nodes[1], fringes, {"Zandory/Eyelash3D", {{"_Color", lash_color}}, {}, {{"_MainTex", lashes}}});
  add(lid_nodes[2], fringes,
      {"Unlit/Transparent", {{"_Color", lash_color}}, {}, {{"_MainTex", Painter(1, 1).image()}}});
  return model;
}

}  // namespace Content
