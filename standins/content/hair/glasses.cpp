/*
 * Builds spectacles from the flat outline of one lens. The shared builder sweeps a rim around the
 * outline, runs a wire back along the temple, mirrors that half, then adds the bridge and two
 * panes of tinted glass. The public functions below only shape an outline and pick the values of a
 * Frame, so a change in the builder shows in all the styles.
 */
#include "hair/accessories.h"
#include "kit/shapes.h"
#include "props/props.h"

namespace Content {
namespace {

constexpr int rim_points = 36;
constexpr vec2 lens_center{0.09f, 1.306f};

struct Frame {
  Outline lens;  // the left one, around its centre
  float rim = 0.004f;
  float brow = 0;  // added to the rim along the top
  vec4 color;
  vec4 glass_top = rgb(0xdff1ff, 0.14f), glass_bottom = rgb(0xdff1ff, 0.06f);
};

// The front of a frame curves with the face.
vec3 on_front(vec2 point) { return {point, 0.224f - 1.6f * point.x * point.x}; }

// Between an ellipse (1) and a box (0).
Outline rounded(vec2 radii, float roundness) {
  return traced(rim_points, [=](float angle) {
    // A superellipse, so roundness must stay above 0. At 1 the powers sum to 1 and the ellipse is
    // left as it is; at 0.5 a diagonal gives 0.25 + 0.25, whose fourth root is 0.84, which pushes
    // the corner out by 19 percent.
    const vec2 direction(std::sin(angle), std::cos(angle)), powers = glm::pow(glm::abs(direction), vec2(2 / roundness));
    return radii * direction / std::pow(powers.x + powers.y, roundness / 2);
  });
}

Mesh glasses(const Frame& frame) {
  // Wraps around the outline, since the tangent below asks for points -1 and rim_points + 1.
  const auto edge = [&](long i) { return frame.lens[(i + rim_points) % rim_points]; };
  Mesh half = surface(rim_points, 6, [&](float u, float v) {
    const long i = std::lround(u * rim_points);
    const vec2 along = glm::normalize(edge(i + 1) - edge(i - 1)), out(-along.y, along.x);
    const float width = frame.rim + frame.brow * ease(0, 0.06f, edge(i).y + 0.3f * edge(i).x);
    // The offset runs from -0.4 to 1.6 widths, so the rim overlaps the edge of the glass.
    return on_front(lens_center + edge(i) + out * width * (0.6f + std::cos(v * tau))) -
           vec3(0, 0, (0.002f + 0.5f * width) * std::sin(v * tau));
  });

  const vec2 inner = lens_center + edge(rim_points * 29 / 36), outer = lens_center + edge(rim_points * 7 / 36);
  const auto wire = [&](const std::vector<vec3>& path, int rows) {
    return tube(6, rows, through(path), [&](float) { return vec2(0.002f + 0.45f * frame.rim, frame.rim); }, {0, 1, 0});
  };
  const vec3 hinge = on_front(outer + vec2(0.02f, 0)) - vec3(0, 0, 0.008f);
  half.add(wire({on_front(outer + vec2(0.003f, 0)),
                 hinge,
                 {0.203f, outer.y + 0.002f, 0.1f},
                 {0.21f, 1.342f, 0.01f},
                 {0.2f, 1.32f, -0.04f}},
                12));
  // The bridge crosses the middle, so it is added after mirroring; before, it would be there
  // twice.
  Mesh mesh = half.add_mirror();
  mesh.add(wire({on_front(inner), on_front({0, inner.y + 0.008f}), on_front({-inner.x, inner.y})}, 6));
  mesh.use(glossy(frame.color));

  Mesh lens = grid(rim_points, 1, [&](Vertex& vertex, float u, float v) {
    const vec2 point = edge(rim_points - std::lround(u * rim_points)) * v;
    vertex.position = on_front(lens_center + point);
    vertex.color = glm::mix(frame.glass_bottom, frame.glass_top, std::clamp(0.5f + point.y / 0.11f, 0.f, 1.f));
  });
  // Runs after mirroring: copysign picks the centre on the vertex's own side, so both panes carry
  // the texture the same way round.
  lens.add_mirror().use({.shader = "Zandory/Lens"}).each([](Vertex& vertex) {
    const vec2 point = vec2(vertex.position) - vec2(std::copysign(lens_center.x, vertex.position.x), lens_center.y);
    vertex.uv = 0.5f + point * vec2(7, -7);
  });
  return mesh.add(lens).bind("head");
}

}  // namespace

Mesh round_glasses() { return glasses({.lens = rounded({0.066f, 0.062f}, 1), .rim = 0.0032f, .color = rgb(0xc8923c)}); }

Mesh square_glasses() {
  return glasses({.lens = rounded({0.065f, 0.049f}, 0.52f), .rim = 0.0055f, .brow = 0.002f, .color = rgb(0x22242e)});
}

Mesh cat_eye_glasses() {
  Outline lens = rounded({0.063f, 0.048f}, 0.8f);
  for (vec2& point : lens) point += vec2(0.013f, 0.016f) * ease(0.02f, 0.075f, 0.8f * point.x + 0.7f * point.y);
  return glasses({.lens = lens, .rim = 0.004f, .brow = 0.0045f, .color = rgb(0xc22f4f)});
}

Mesh heart_glasses() {
  Outline lens = heart_outline(rim_points);
  for (vec2& point : lens) point = point * vec2(0.132f, 0.14f) + vec2(0, 0.002f);
  return glasses({lens, 0.0052f, 0, rgb(0xff5c8a), rgb(0xff4f93, 0.55f), rgb(0xffb28a, 0.3f)});
}

Mesh pilot_glasses() {
  Outline lens = rounded({0.069f, 0.052f}, 0.72f);
  // Pulls the lower part into a drop: at full ease a point at x = 0.05 sinks by 0.019, while one
  // at x = -0.05 rises by 0.003.
  for (vec2& point : lens) point.y -= ease(0.01f, -0.05f, point.y) * (0.008f + 0.22f * point.x);
  return glasses({lens, 0.003f, 0.001f, rgb(0xd9ab4e), rgb(0x14182a, 0.94f), rgb(0x4a3f6b, 0.66f)});
}

}  // namespace Content
