/*
 * Makes clothes from a smooth shell: the shell's surface gets texture coordinates and a painted
 * print, and trimmings are then laid on that cloth. Bands follow the shell's borders, while
 * patches and buttons find their place by casting rays at the cloth. Whatever is sewn takes its
 * joint weights from the cloth nearby, so the cloth has to be complete before any trimming is
 * added. The two meshes stay apart until the finished garment is asked for, so rays never hit a
 * trimming.
 */
#include "body/garment.h"

#include <glm/gtx/intersect.hpp>
#include <numeric>

#include "kit/shapes.h"

namespace Content {
namespace {

// Needs at least one point, as it divides by their number.
template <class T>
T mean(const std::vector<T>& points) {
  return std::accumulate(points.begin(), points.end(), T(0)) / static_cast<float>(points.size());
}

}  // namespace

Mesh Band::along(const Ring& ring, vec3 back) const {
  // A wide band also covers cloth that swells behind the ring.
  const float swell = width * 0.14f;
  // Outwards and backwards from the ring, and the shade there.
  const vec3 profile[] = {{-0.003f, width + 0.002f, 0.8f},
                          {thickness + swell, width - thickness * 0.6f, 1},
                          {thickness, thickness * 0.3f, 1},
                          {0, -thickness * 0.8f, 0.95f},
                          {-lip, 0.002f, 0.55f}};
  const int count = static_cast<int>(ring.size());
  const vec3 center = mean(ring);
  Mesh mesh = grid(count * (ribbed ? 2 : 1), 4, [&](Vertex& vertex, float u, float v) {
    // Counts in half segments, so that a ribbed band gets an extra column between ring points.
    // Step 5 averages ring[2] and ring[3] and is darkened as a groove; even steps fall on a ring
    // point, and a plain band has only those. The remainder by `count` closes the ring.
    const int half_steps = static_cast<int>(std::lround(u * count * 2));
    const vec3 point = (ring[half_steps / 2 % count] + ring[(half_steps + 1) / 2 % count]) / 2.f;
    // Taking out the part along `back` leaves a direction square to it. This needs `back` to have
    // length 1.
    const vec3 out = glm::normalize(point - center - back * glm::dot(point - center, back));
    const vec3 at = profile[std::lround(v * 4)];
    vertex.position = point + out * at.x + back * at.y;
    vertex.color = shade(color, at.z * (half_steps % 2 ? 0.88f : 1));
  });
  // Rings may run either way round, so the first two points are used to tell which, and the faces
  // are flipped if they would point inwards.
  const bool turns_about_back = glm::dot(glm::cross(ring[0] - center, ring[1] - center), back) > 0;
  return turns_about_back ? mesh : mesh.flip();
}

// The shell is declared before the cloth and therefore exists when the cloth is made from it.
// Mapping and painting must use the same pattern, or the print would not land where it was drawn.
Garment::Garment(Sex sex, const Cut& cut, const Pattern& pattern, const Print& print)
    : shell_(sex, cut), cloth_(pattern.map(shell_.cage.surface())) {
  cloth_.use({.textures = {{"_MainTex", pattern.paint(print)}}});
  // Cloth that faces the floor lies in shade, which is what sets sleeves and legs off from the trunk.
  cloth_.each([](Vertex& vertex) { vertex.color = shade(vec4(1), 1 - 0.13f * ease(-0.2f, -0.9f, vertex.normal.y)); });
}

void Garment::sew(Mesh trimming) {
  trimmings_.add(trimming.each([&](Vertex& vertex) {
    float total = 0;
    const auto distance = [&](const Vertex& other) { return glm::distance(other.position, vertex.position); };
    // The nearest vertex ends up with a share of 0.012, so the total is above 0. If it is 0.004
    // away, the reach is 0.016, and a vertex 0.010 away gets 0.006, half as much. Shares fade to 0
    // at the reach, which avoids sudden jumps in the weights.
    const float reach = distance(std::ranges::min(cloth_.vertices, {}, distance)) + 0.012f;
    for (const Vertex& near : cloth_.vertices) {
      const float share = reach - distance(near);
      if (share <= 0) continue;
      total += share;
      vertex.weights = blend(vertex.weights, near.weights, share / total);
    }
  }));
}

void Garment::band_top(const Band& band) { sew(band.along(shell_.cage.border(shell_.top), {0, -1, 0})); }

void Garment::band_bottom(const Band& band) {
  const Ring ring = shell_.cage.border(shell_.bottom);
  Mesh mesh = band.along(ring, {0, 1, 0});
  // A hem that starts on the seam was already completed by Cage::border. Its first point has
  // mirrored neighbours, whose x cancel out to exactly 0. Otherwise the ring belongs to one leg
  // and needs a mirrored copy.
  if (ring.front().x == 0) return sew(mesh);
  // The other leg is as near as its own, so the band is bound by height.
  mesh.each([](Vertex& vertex) { vertex.weights = leg_weights(vertex.position.y); });
  trimmings_.add(mesh.add_mirror());
}

void Garment::band_cuffs(const Band& band) {
  // Mirrored before sewing, so that each cuff takes its weights from its own sleeve.
  sew(band.along(shell_.cage.border(shell_.cuff), -arm_along).add_mirror());
}

vec3 Garment::on_cloth(vec2 place, float lift, Side side) const {
  const float sign = side == Side::front ? 1 : -1;
  // The ray starts a unit away from the figure's middle plane. The tiny shift in x keeps a place
  // at x = 0 off the triangle edges along the seam.
  const vec3 eye(place.x + 1e-5f, place.y, sign);
  // Hits beyond the middle plane do not count, so the far side is never picked. Where there is no
  // cloth, the point falls on z = 0 with a normal straight towards the viewer.
  float nearest = 1;
  vec3 normal(0, 0, sign);
  for (const glm::uvec3& t : cloth_.primitives[0].triangles) {
    const Vertex &a = cloth_.vertices[t.x], &b = cloth_.vertices[t.y], &c = cloth_.vertices[t.z];
    vec2 share;
    float distance = 0;
    if (glm::intersectRayTriangle(eye, vec3(0, 0, -sign), a.position, b.position, c.position, share, distance) &&
        distance < nearest) {
      nearest = distance;
      normal = a.normal * (1 - share.x - share.y) + b.normal * share.x + c.normal * share.y;
    }
  }
  // A hit at distance 0.88 from the front means z = 0.12; with a lift of 0.004 and a normal along
  // +z the result is 0.124.
  return vec3(place, sign * (1 - nearest)) + normal * lift;
}

Mesh Garment::patch(const std::vector<vec2>& outline, vec4 color, float lift) const {
  std::vector<vec2> border;
  for (size_t i = 0; i < outline.size(); ++i) {
    const vec2 &from = outline[i], &to = outline[(i + 1) % outline.size()];
    // Short steps let the patch follow the curve of the cloth: a side of 0.07 is cut into 3. The
    // end point is left to the next side, and a repeated point adds nothing.
    const float steps = std::ceil(glm::distance(from, to) / 0.03f);
    for (float step = 0; step < steps; ++step) border.push_back(glm::mix(from, to, step / steps));
  }
  const vec2 center = mean(outline);
  const int count = static_cast<int>(border.size());
  return grid(count, 3, [&](Vertex& vertex, float u, float v) {
    const vec2 edge = border[std::lround(u * count) % count];
    const vec2 inset = edge + glm::normalize(center - edge) * 0.0045f;
    // The rows at v = 0, 1/3 and 2/3 lie at the center, halfway and at the inset, all lifted. The
    // last drops almost to the cloth and is darker, which gives the patch a visible rim.
    vertex.position = v < 1 ? on_cloth(glm::mix(center, inset, v * 1.5f), lift) : on_cloth(edge, 0.0004f);
    vertex.color = shade(color, v < 1 ? 1 : 0.68f);
  });
}

void Garment::buttons(float from, float to, int count, vec4 color, float lift) {
  for (int i = 0; i < count; ++i) {
    // Three buttons from 0.9 to 0.7 sit at 0.9, 0.8 and 0.7. A single one sits at `from`, as the
    // divisor is kept at 1 or more.
    const float y = glm::mix(from, to, static_cast<float>(i) / std::max(count - 1, 1));
    sew(ellipsoid(on_cloth({0, y}, lift), {0.0062f, 0.0062f, 0.0035f}, 6, 4).tint(color));
  }
}

// Modelled at unit size on the +x side, then mirrored, scaled and moved to the knot.
Mesh bow(vec3 knot, float size, vec4 color) {
  const Curve<vec2> loop{{0, {0.12f, 0.1f}}, {0.4f, {0.36f, 0.2f}}, {0.8f, {0.5f, 0.24f}}, {1, {0, 0}}};
  Mesh mesh = tube(
      8, 5, [](float v) { return vec3(std::min(v * 1.12f, 0.8f + v * 0.2f), 0.1f * v, 0); }, loop);
  // Darkens the loop towards the knot. The tail is added afterwards and keeps its own tint.
  mesh.each([&](Vertex& vertex) { vertex.color = shade(color, 0.72f + 0.28f * ease(0.1f, 0.7f, vertex.position.x)); });
  const Curve<vec2> tail{{0, {0.08f, 0.05f}}, {0.75f, {0.22f, 0.06f}}, {1, {0, 0}}};
  mesh.add(tube(
               6, 4, [](float v) { return vec3(0.5f * v, -1.3f * v, 0.42f * v); }, tail)
               .tint(shade(color, 0.92f)));
  // The middle knot is added after mirroring, so it is not doubled.
  mesh.add_mirror().add(ellipsoid({0, 0, 0.08f}, {0.22f, 0.25f, 0.2f}, 8, 4).tint(color));
  return mesh.transform(placement(knot, no_turn, vec3(size)));
}

}  // namespace Content
