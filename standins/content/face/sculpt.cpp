/*
 * Models the head as a scalar field that is negative inside, and finds skin points and normals by
 * sampling it. Ellipsoids merged into a skull are swollen or hollowed by soft bumps whose strength
 * comes from the HeadShape. `field` mirrors the left half and fades every shape back to the
 * default one at the eyes and lips, so parts made for one head fit the others. The skin tint is
 * computed apart from the field, but shares its landmarks.
 */
#include "face/sculpt.h"

#include "kit/skeleton.h"

namespace Content {
namespace {

constexpr float nose_height = 1.254f;

// Roughly the distance from an ellipsoid's surface; negative inside.
float blob(vec3 point, vec3 center, vec3 radii) {
  const vec3 scaled = (point - center) / radii;
  const float size = glm::length(scaled);
  return size * (size - 1) / std::max(glm::length(scaled / radii), 1e-6f);
}

// The union of two shapes, with a fillet of about that width.
float merge(float a, float b, float width) {
  // Is 1 where both distances are equal and 0 once they differ by `width`. At a == b with a width
  // of 0.04 the result drops by 0.04 / 6, about 0.0067, which fills the crease.
  const float overlap = std::max(width - std::abs(a - b), 0.f) / width;
  return std::min(a, b) - overlap * overlap * overlap * width / 6;
}

float nose_relief(vec2 at, float size) {
  // Dividing by `size` here and multiplying the relief by it below scales the nose about its tip,
  // which stays at nose_height. At size 1.28 the tip term rises 0.0256 instead of 0.02.
  const vec2 from_tip = (at - vec2(0, nose_height)) / size;
  const float tip = spot(from_tip, {0, 0}, {0.0155f, from_tip.y > 0 ? 0.018f : 0.0115f});
  const float wing = spot(from_tip, {0.015f, -0.004f}, {0.008f, 0.0075f});
  const float bridge = spot(from_tip, {0, 0.022f}, {0.013f, 0.026f});
  return size * (0.02f * tip + 0.004f * wing + 0.004f * bridge);
}

float lip_relief(vec2 at) {
  const vec2 from_line(at.x, at.y - lip_line(std::min(at.x / mouth_half_width, 1.f)).y);
  return 0.0035f * spot(from_line, {0, 0.005f}, {0.026f, 0.007f}) +
         0.0055f * spot(from_line, {0, -0.008f}, {0.022f, 0.0075f});
}

// The left half of one head, for points with x >= 0.
float clay(const HeadShape& shape, vec3 p) {
  const float face = blob(p, {0, 1.278f, 0.035f}, {0.176f, 0.145f, 0.164f});
  const float skull = merge(blob(p, cranium_center, cranium_radii), face, 0.04f);
  const auto swell = [&](vec3 center, vec3 radii) {
    // The mirrored bump is added too, so bumps near the middle, such as the chin's at x = 0.018,
    // join without a crease where `field` folds x.
    const vec3 other = center * vec3(-1, 1, 1);
    return bell(glm::length((p - center) / radii), 1) + bell(glm::length((p - other) / radii), 1);
  };
  const float cheeks = (0.009f + 0.012f * shape.cheeks) * swell({0.135f, 1.218f, 0.115f}, {0.065f, 0.05f, 0.08f});
  const float jaw = (0.002f + 0.015f * shape.jaw) * swell({0.12f, 1.165f, 0.06f}, {0.07f, 0.06f, 0.1f});
  const float chin = (0.0095f + 0.004f * shape.chin) * swell({0.018f, 1.14f, 0.152f}, {0.062f, 0.048f, 0.07f});
  const float eye_hollows = 0.007f * swell({0.052f, 1.313f, 0.2f}, {0.028f, 0.034f, 0.1f});
  return skull - cheeks - jaw - chin + eye_hollows - ease(0, 0.1f, p.z) * (nose_relief(p, shape.nose) + lip_relief(p));
}

// Negative inside the head.
float field(const HeadShape& shape, vec3 p) {
  p.x = std::abs(p.x);
  // Falls to 0 on the front of the face inside the socket, which selects the default clay in the
  // mix below.
  const float clear_of_eye = 1 - ease(1.7f, 0.95f, from_socket(p)) * ease(0, 0.1f, p.z);
  const float clear_of_lips = 1 - spot(p, {0, mouth_height}, {0.05f, 0.025f});
  return glm::mix(clay({}, p), clay(shape, p), clear_of_eye * clear_of_lips);
}

}  // namespace

vec3 HeadShape::hit(vec3 from, vec3 direction) const {
  // Bisection: `from` must be inside, and the skin less than 0.4 lengths of `direction` away.
  // Eighteen halvings narrow that to about 0.0000015 lengths.
  float inside = 0, outside = 0.4f;
  for (int i = 0; i < 18; ++i) {
    const float middle = (inside + outside) / 2;
    (field(*this, from + direction * middle) < 0 ? inside : outside) = middle;
  }
  return from + direction * inside;
}

vec3 HeadShape::normal(vec3 point) const {
  vec3 gradient;
  for (int axis = 0; axis < 3; ++axis) {
    vec3 step(0);
    step[axis] = 0.002f;
    // The field grows outwards, so this points out of the head; the step length needs no division
    // because the result is normalized.
    gradient[axis] = field(*this, point + step) - field(*this, point - step);
  }
  return glm::normalize(gradient);
}

vec3 complexion(vec3 point) {
  const vec2 at(std::abs(point.x), point.y);
  vec3 tone(1);
  const auto dab = [&](vec3 color, vec2 center, vec2 radii) {
    tone *= glm::mix(vec3(1), color, spot(at, center, radii) * ease(0, 0.1f, point.z));
  };
  dab({1, 0.925f, 0.925f}, {0.118f, 1.248f}, {0.045f, 0.03f});
  dab({1, 0.92f, 0.91f}, {0, nose_height}, {0.018f, 0.014f});
  dab({1, 0.94f, 0.92f}, {0, nose_height - 0.014f}, {0.018f, 0.005f});
  dab({0.975f, 0.94f, 0.93f}, {0.05f, 1.332f}, {0.028f, 0.03f});
  dab({0.99f, 0.96f, 0.95f}, {0, mouth_height - 0.022f}, {0.02f, 0.006f});
  return tone;
}

}  // namespace Content
