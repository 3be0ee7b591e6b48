// The skin is a set of rings that begin in the throat, come out between the lips and spread to the back of the head.
// That puts the detail where the face moves, and lets the lips part along an edge.
#include "face/head.h"

#include "face/expressions.h"
#include "kit/shapes.h"
#include "kit/skeleton.h"

namespace Content {
namespace {

constexpr int spokes = 68;
constexpr vec3 core{0, 1.29f, 0};  // all of the skin can be seen from here
constexpr float girth = 0.2f;      // turns angles about the core into distances on the skin

constexpr float reaches[] = {0,      0.0011f, 0.0026f, 0.006f, 0.01f,  0.015f, 0.02f,  0.026f, 0.031f,
                             0.036f, 0.041f,  0.046f,  0.052f, 0.059f, 0.067f, 0.077f, 0.089f, 0.103f,
                             0.119f, 0.137f,  0.157f,  0.18f,  0.205f, 0.233f, 0.265f, 0.296f, 0.327f,
                             0.358f, 0.39f,   0.422f,  0.455f, 0.49f,  0.525f, 0.56f,  0.595f, 0.7f};

// A ring inside the mouth.
struct Cavity {
  float depth, width, height;
  vec4 color;
};

constexpr Cavity cavities[] = {{0.085f, 0, 0, rgb(0x40101c, 0)},
                               {0.06f, 1.1f, 0.022f, rgb(0x581a28, 0)},
                               {0.016f, 1.15f, 0.012f, rgb(0x8a3040, 0)},
                               {0.0055f, 1.01f, 0.0005f, rgb(0xb05860, 0)}};

// While the skin is being built, a vertex's uv holds its angle about the mouth and its reach.
SkinPoint skin_point(const Vertex& vertex) {
  return {vertex.position, {std::cos(vertex.uv.x), std::sin(vertex.uv.x)}, vertex.uv.y};
}

// The skin laid flat around the mouth, true in direction and distance.
class FlatSkin {
 public:
  explicit FlatSkin(const HeadShape& shape) : shape_(shape) {}

  vec2 flatten(vec3 point) const {
    const vec3 ray = glm::normalize(point - core);
    const vec2 aside(ray.x, glm::dot(ray, up_));
    return aside * (girth / glm::dot(ray, ahead_));
  }

  vec3 wrap(vec2 flat) const {
    const float distance = std::max(glm::length(flat), 1e-6f), angle = std::min(distance / girth, pi);
    const vec3 aside = (vec3(flat.x, 0, 0) + up_ * flat.y) / distance;
    return shape_.hit(core, ahead_ * std::cos(angle) + aside * std::sin(angle));
  }

 private:
  HeadShape shape_;
  vec3 ahead_ = glm::normalize(shape_.front({0, mouth_height}) - core);
  vec3 up_ = glm::cross(ahead_, vec3(1, 0, 0));
};

void settle(Vertex& vertex, const HeadShape& shape, vec3 position) {
  vertex.position = position;
  vertex.normal = shape.normal(position);
  vertex.color = vec4(complexion(position), ease(-0.03f, 0.03f, position.z) * ease(1.46f, 1.43f, position.y));
}

// Rolls the lips inwards and draws the line between them.
void shade_lips(Vertex& vertex) {
  const auto [position, bearing, reach] = skin_point(vertex);
  const float middle = std::abs(bearing.y);
  const float lip = bell(reach, (bearing.y > 0 ? 0.006f : 0.01f) * middle + 0.002f);
  const float line = ease(0.0026f + 0.002f * (1 - middle), 0.0006f, reach);
  vertex.position.z -= 0.003f * bell(reach, 0.003f);
  vertex.color *= glm::mix(vec4(1), rgb(0xf8d2d0), lip) * glm::mix(vec4(1), rgb(0xa8686a), line);
}

Mesh skin(const HeadShape& shape) {
  const FlatSkin flat(shape);
  std::vector<std::vector<Vertex>> rings(std::size(cavities) + std::size(reaches));
  for (int spoke = 0; spoke <= spokes; ++spoke) {
    const float angle = tau * spoke / spokes - pi / 2;
    const vec2 bearing(std::cos(angle), std::sin(angle));
    const vec3 lip = shape.front(lip_line(bearing.x));
    auto ring = rings.begin();
    for (const auto& [depth, width, height, color] : cavities) {
      const vec3 position(lip.x * width, lip.y + height * bearing.y + 0.3f * std::max(depth - 0.012f, 0.f),
                          lip.z - depth + 0.4f * height * std::min(bearing.y, 0.f));
      (ring++)->push_back({.position = position, .uv = {angle, 0}, .color = color});
    }
    for (const float reach : reaches) {
      const float beside = std::hypot(mouth_half_width, reach) - mouth_half_width + 0.5f * std::min(reach, 0.008f);
      Vertex& vertex = (ring++)->emplace_back(Vertex{.uv = {angle, reach}});
      settle(vertex, shape, flat.wrap(flat.flatten(lip) + bearing * vec2(beside, reach)));
      shade_lips(vertex);
    }
  }
  Mesh mesh = sheet(rings);
  // The sculpture's own normals are smoother than the triangles', and the eye model has the same.
  for (size_t i = 0; i < mesh.vertices.size(); ++i) mesh.vertices[i] = rings[i / (spokes + 1)][i % (spokes + 1)];
  return mesh;
}

// Opens the sockets, a little smaller than the eye model that covers them.
void cut_sockets(Mesh& mesh, const HeadShape& shape) {
  constexpr float size = 0.95f;
  const auto inside = [](const Vertex& vertex) { return vertex.position.z > 0 && from_socket(vertex.position) < size; };
  mesh.remove(inside).each([&](Vertex& vertex) {
    if (!inside(vertex)) return;
    const vec2 at = vertex.position, center = socket_center * vec2(glm::sign(at.x), 1);
    settle(vertex, shape, shape.front(center + (at - center) * (size / from_socket(at))));
  });
}

// A shell with a rolled rim, from the middle of its hollow outwards and round to its root.
Mesh left_ear_mesh(float size) {
  const auto profile = through<vec2>({{0, -0.002f},
                                      {0.35f, -0.002f},
                                      {0.58f, 0.001f},
                                      {0.72f, 0.008f},
                                      {0.88f, 0.009f},
                                      {1, 0.002f},
                                      {0.92f, -0.007f},
                                      {0.6f, -0.016f},
                                      {0.2f, -0.02f}});
  Mesh ear = grid(20, 8, [&](Vertex& vertex, float u, float v) {
    const vec2 ring = profile(v), way(std::cos(u * tau), std::sin(u * tau));
    vertex.position = {ring.x * 0.029f * (way.x * (1 + 0.16f * way.y) + 0.15f * way.y), ring.x * 0.041f * way.y,
                       ring.y};
    // The hollow is deepest under the rim, and rises to a small mound by the cheek.
    const float mound = spot(vertex.position, {-0.009f, -0.004f}, {0.013f, 0.015f}) * ease(0.6f, 0.4f, v);
    vertex.position.z += 0.008f * mound;
    vertex.color = glm::mix(rgb(0xf0c4bc, 0), rgb(0xfff4f2, 0), std::max(ease(0.22f, 0.42f, v), mound));
  });
  return ear.transform(placement(left_ear + vec3(0.004f, -0.004f, 0.002f), turn(0, 42, -8), vec3(size)));
}

}  // namespace

Mesh head_mesh(const HeadShape& shape) {
  Mesh head = skin(shape);
  cut_sockets(head, shape);
  add_shapes(head, head_units, [](auto unit, const Vertex& vertex) { return skin_offset(unit, skin_point(vertex)); });
  head.add(left_ear_mesh(shape.ears).add_mirror());
  head.each([](Vertex& vertex) { vertex.uv = face_chart.uv(vertex.position); });
  return head.bind("head").use({.shader = "Zandory/Head", .colors = {{"_SkinColor", default_skin}}});
}

}  // namespace Content
