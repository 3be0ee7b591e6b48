/*
 * Collects hair in hair_ and bands in ties_, starting from a cap over the scalp. Tails and buns
 * are worked out as Lock paths and go through add(), while linings, braids and coils are meshes of
 * their own. Colours stay grey shades until finish() copies the hair, fits it under hats, dyes it
 * and bakes its shade. Locks, braids and coils draw from the one seed_, so adding or moving a call
 * changes the look of those after it.
 */
#include "hair/hairdo.h"

#include "hair/finish.h"
#include "kit/shapes.h"
#include "kit/skeleton.h"
#include "props/props.h"

namespace Content {
namespace {

vec4 grey(float shade) { return {vec3(shade), 1}; }

// The curve through the points at an even pace. It bends around the head instead of cutting corners.
auto flowing(const Points& points) {
  std::vector<Curve<vec4>::Key> keys;
  float length = 0;
  for (const vec3& point : points) {
    if (!keys.empty()) length += glm::distance(point - cranium_center, vec3(keys.back().second));
    keys.emplace_back(length, vec4(point - cranium_center, glm::distance(point, cranium_center)));
  }
  return std::pair(
      [curve = Curve(keys), length](float t) {
        // Direction and distance from the cranium's centre are blended apart. Between two points
        // 0.12 away at a right angle, a plain blend would pass 0.085 from the centre; here it
        // stays at 0.12. No point may lie at the centre itself, where there is no direction.
        const vec4 point = curve(t * length);
        return cranium_center + glm::normalize(vec3(point)) * point.w;
      },
      length);
}

}  // namespace

Points combed(vec3 from, vec3 to, const Sweep& sweep, const Points& rest) {
  // Both ends must be unit vectors that are neither equal nor opposite, or the cross product gives
  // no axis to turn about.
  const vec3 axis = glm::normalize(glm::cross(from, to));
  const float angle = std::acos(glm::dot(from, to));
  Points path;
  for (const float t : {0.f, 0.08f, 0.18f, 0.32f, 0.5f, 0.68f, 0.85f, 1.f}) {
    // Zero at the root, so the lock leaves from the scalp itself, and 63 percent of the lift after
    // 0.2 radians.
    const float rise = 1 - std::exp(-t * angle / 0.2f);
    const float lift = glm::mix(sweep.lift, sweep.end_lift.value_or(sweep.lift), t * t * t);
    const vec3 bow = axis * (glm::radians(sweep.bend) * 4 * t * (1 - t));
    path.push_back(scalp(glm::angleAxis(angle * t, axis) * from + bow, lift * rise));
  }
  path.insert(path.end(), rest.begin(), rest.end());
  return path;
}

Points mirrored(Points points) {
  for (vec3& point : points) point.x = -point.x;
  return points;
}

Hairdo::Hairdo(float lift, float shade) {
  hair_ = grid(48, 7, [&](Vertex& vertex, float u, float v) {
    // The first six steps go down to 0.965 of the way to the hairline; the seventh reaches the
    // hairline and 0.006 below the scalp, which tucks the cap's edge in.
    const float azimuth = 360 * u - 180, down = v < 1 ? std::pow(v * 7 / 6, 0.8f) * 0.965f : 1;
    vertex.position =
        scalp(azimuth, hairline(azimuth) * down, v < 1 ? glm::mix(lift, 0.006f, ease(0.4f, 1, down)) : -0.006f);
    vertex.color = grey(shade);
    vertex.uv.x = std::abs(2 * u - 1);
  });
}

void Hairdo::add(const Lock& lock) {
  // Across the lock and out of it, and the shade there: over the top from edge to edge, and back underneath.
  constexpr vec3 section[] = {{-1, 0, 0.8f}, {-0.6f, 0.72f, 0.98f}, {0, 1, 1},    {0.6f, 0.72f, 0.98f},
                              {1, 0, 0.8f},  {0, -0.55f, 0.9f},     {-1, 0, 0.8f}};
  const auto [path, length] = flowing(lock.path);
  const float strand = 0.05f + 0.9f * random(), shade = 0.95f + 0.05f * random();
  std::vector<std::vector<Vertex>> rings;
  Points outwards;
  for (int row = 0; row <= lock.rows; ++row) {
    const float even = static_cast<float>(row) / lock.rows, t = glm::mix(even, ease(0, 1, even), 0.45f);
    const vec3 center = path(t), along = glm::normalize(path(t + 0.01f) - path(t - 0.01f));
    // Without a core, the lock turns its face away from the head's upright axis. Low down, the
    // point on that axis follows 0.06 above the lock, so that hanging hair faces outwards and not
    // down from the skull.
    const vec3 core =
        lock.core.empty() ? vec3(0, std::min(center.y + 0.06f, cranium_center.y), 0) : through(lock.core)(t);
    const vec3 across = glm::normalize(glm::cross(center - core, along)), out = glm::cross(along, across);
    // A short lock keeps some full width: with a length of 0.1 and a tip of 0.12, narrowing takes
    // only the last 0.07.
    const float to_tip = std::min((1 - t) * length / std::min(lock.tip, 0.7f * length), 1.f);
    const float size = glm::mix(lock.root, 1.f, std::sin(std::min(t * length / 0.2f, 1.f) * pi / 2)) *
                       glm::mix(to_tip * (2 - to_tip), to_tip, lock.sharpness);
    const float thickness = lock.thickness * std::pow(size, 0.8f) * (1 - std::exp(-t * length / 0.02f));
    auto& ring = rings.emplace_back();
    for (const vec3& point : section) {
      const float x = point.x * size * lock.width / 2;
      // The drop of a circle whose radius is the distance to the core, so a wide lock wraps around
      // it. Half the width is the least radius, which keeps the sag small where the path comes
      // close to the core.
      const float sag = x * x / (2 * std::max(glm::distance(center, core), lock.width / 2));
      ring.push_back({.position = center + across * x + out * (point.y * thickness - sag),
                      .uv = {strand + x * 0.9f, t},
                      .color = grey(shade * glm::mix(0.95f, point.z, ease(-0.05f, 0.12f, t * length)))});
      outwards.push_back(point.y < 0 ? -out : out);
    }
  }
  Mesh mesh = sheet(rings);
  // Leaning the normals outwards lets the light fall on the hair as a whole, and not on each lock for itself.
  for (size_t i = 0; i < outwards.size(); ++i) {
    mesh.vertices[i].normal = glm::normalize(glm::mix(mesh.vertices[i].normal, outwards[i], 0.45f));
  }
  hair_.add(mesh);
}

void Hairdo::add_pair(Lock lock) {
  add(lock);
  // The twin is built anew from mirrored points, so its faces need no flipping, and it draws its
  // own strand and shade.
  lock.path = mirrored(lock.path);
  lock.core = mirrored(lock.core);
  add(lock);
}

void Hairdo::add_lining(float from_azimuth, const std::function<Points(float)>& fall) {
  constexpr int columns = 24;
  // It faces the neck, is fluted like locks, and ends in points.
  hair_.add(grid(columns, 11, [&](Vertex& vertex, float u, float v) {
    const bool groove = std::lround(u * columns) % 2 == 0;
    // Even columns stop at 0.9 of the fall while odd ones reach its end, which cuts the lower edge
    // into points.
    const float down = groove ? std::min(v, 0.86f + 0.04f * v) : v;
    vertex.position = through(fall(glm::mix(360 - from_azimuth, from_azimuth, u)))(down);
    vertex.color = grey((groove ? 0.62f : 0.78f) + 0.22f * v * v);
    vertex.uv.x = u;
  }));
}

void Hairdo::add_tail(const Points& path, float radius, float twist, int rows) {
  const Curve<vec3> spine = through(path);
  const Curve<float> girth = {{0, 0.25f}, {0.2f, 0.8f}, {0.45f, 1}, {0.75f, 0.72f}, {1, 0.3f}};
  constexpr int locks = 6, steps = 8;
  for (int i = 0; i < locks; ++i) {
    Lock lock{.width = 1.55f * radius, .thickness = 0.36f * radius, .tip = 0.2f, .root = 0.3f, .rows = rows};
    const float reach = 1 - 0.07f * (i % 3);
    vec3 side(0.3f, 0.5f, 0.8f);
    for (int step = 0; step <= steps; ++step) {
      const float t = reach * step / steps;
      const vec3 along = glm::normalize(spine(t + 0.02f) - spine(t - 0.02f));
      // Carrying `side` from step to step, less its part along the spine, keeps the locks from
      // jumping round where the spine bends. The two must not become parallel.
      side = glm::normalize(side - along * glm::dot(side, along));
      const quat spin = glm::angleAxis(tau * i / locks + glm::radians(twist) * t, along);
      lock.core.push_back(spine(t));
      lock.path.push_back(spine(t) + spin * side * (0.72f * radius * girth(t)));
    }
    add(lock);
  }
}

void Hairdo::add_bun(vec3 center, vec3 axis, float radius) {
  hair_.add(ellipsoid(center, vec3(0.82f * radius), 10, 6).tint(grey(0.65f)));
  const quat aim(vec3(0, 1, 0), glm::normalize(axis));
  for (int i = 0; i < 7; ++i) {
    // The core is one point given twice, a constant curve, so that the locks arch over the bun and
    // not over the head.
    Lock lock{
        .width = 0.9f * radius, .thickness = 0.24f * radius, .tip = radius, .root = 0.8f, .core = {center, center}};
    for (int step = 0; step <= 6; ++step) {
      lock.path.push_back(center + aim * spot(360.f * i / 7 + 24 * step, 150 - 24.5f * step) * (0.82f * radius));
    }
    add(lock);
  }
}

void Hairdo::add_braid(const Points& path, float radius, int crossings) {
  const Curve<vec3> spine = through(path);
  for (int i = 0; i < crossings; ++i) {
    // Each crossing is a plump leaf that leans in from its side.
    const float t = (i + 0.5f) / crossings, size = radius * (1 - 0.3f * t), side = i % 2 ? 1 : -1;
    const vec3 along = glm::normalize(spine(t + 0.02f) - spine(t - 0.02f));
    const vec3 across = glm::normalize(glm::cross(along, vec3(-0.3f * spine(t).x, 0, 0.2f))) * side;
    const vec3 center = spine(t) + across * (0.36f * size),
               lean = glm::normalize(along - across * 0.6f) * (1.2f * size);
    Mesh leaf = tube(
        7, 6, [&](float v) { return center - lean * std::cos(v * pi * 0.9f + 0.15f); },
        [&](float v) { return vec2(0.62f, 0.7f) * size * std::sin(v * pi); });
    // The capture draws one random number for the whole leaf; inside the body it would change at
    // every vertex and scramble the strands.
    hair_.add(leaf.each([strand = 0.9f * random()](Vertex& vertex) {
      vertex.color = grey(0.66f + 0.34f * std::sin(vertex.uv.y * pi));
      vertex.uv.x = strand + 0.1f * vertex.uv.x;
    }));
  }
}

void Hairdo::add_coil(vec3 direction, float lift, float radius) {
  const quat frame = quat(vec3(0, 1, 0), direction) * turn(50 * random() - 25, 360 * random(), 0);
  const vec3 center = scalp(direction, lift);
  const float strand = 0.8f * random();
  Mesh coil = ellipsoid({}, vec3(1), 10, 6).remove([](const Vertex& vertex) { return vertex.uv.y > 0.6f; });
  hair_.add(coil.each([&](Vertex& vertex) {
    vertex.position = center + frame * vertex.position * radius;
    vertex.normal = glm::normalize(frame * vertex.normal + 0.9f * direction);
    vertex.uv.x = strand + 0.2f * vertex.uv.y;
  }));
}

void Hairdo::add_tie(vec3 center, vec3 axis, float radius, vec4 color) {
  Mesh tie =
      lathe(14, 6, [&](float v) { return radius * vec2(1 + 0.4f * std::sin(v * tau), 0.45f * std::cos(v * tau)); });
  ties_.add(tie.transform(placement(center, quat(vec3(0, 1, 0), glm::normalize(axis))))
                .tint(color)
                .use(glossy(vec4(1), 0.4f)));
}

Mesh Hairdo::finish(float ends, bool swings) const {
  // Works on a copy, so hair_ stays grey and finish() can be called again. The shade must see the
  // shape that fits under hats, ties join after the dye to keep their own colour, and the swinging
  // weights come last because they replace the binding to the head.
  Mesh mesh = hair_;
  dye(mesh.each([](Vertex& vertex) { vertex.position = under_hats(vertex.position); }), ends);
  bake_shade(mesh);
  mesh.add(ties_).bind("head");
  if (swings) mesh.each([](Vertex& vertex) { vertex.weights = swinging(vertex.position); });
  return mesh;
}

}  // namespace Content
