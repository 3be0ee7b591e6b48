/*
 * Supplies the outline of the eye opening, the table of outlines for each sex, and an eyeball
 * whose picture is centred on the iris.
 */
#include "face/eyes.h"

#include "kit/shapes.h"

namespace Content {

vec2 EyeShape::edge(float angle, float outside) const {
  // `pointed` bends the arch between corner and top: at 45 degrees 1 gives 0.71 of the full
  // height, 1.25 gives 0.65 and 0.92 gives 0.73. The top itself stays at `above`.
  const float across = std::cos(angle), up = std::sin(angle), arch = std::pow(std::abs(up), pointed);
  const float height = up > 0 ? above * arch * (1 + peak * across) : -below * arch * (1 + 0.18f * across);
  return left_eye + vec2(0.002f + half_width * across, height + tilt * across - 0.005f) + vec2(across, up) * outside;
}

// The empty entry takes EyeShape's defaults, as lash_eye does, so a changed default alters both.
const std::array<EyeShape, eye_shape_count>& eye_shapes(Sex sex) {
  // Half width, above, below, tilt, peak, pointed, line, flick.
  static constexpr std::array<EyeShape, eye_shape_count> female{{
      {},
      {0.047f, 0.032f, 0.022f, 0.007f, 0, 1.25f, 0.0068f, 0.015f},    // almond
      {0.041f, 0.04f, 0.03f, 0, 0, 0.92f, 0.0068f, 0.004f},           // round
      {0.046f, 0.033f, 0.026f, -0.004f, -0.12f, 1, 0.0068f, 0.006f},  // gentle
  }};
  static constexpr std::array<EyeShape, eye_shape_count> male{{
      {0.043f, 0.033f, 0.023f, 0.001f, 0, 1, 0.0056f, 0},          // open
      {0.046f, 0.025f, 0.019f, 0.005f, 0.1f, 1, 0.0056f, 0.002f},  // keen
      {0.039f, 0.038f, 0.028f, 0, 0, 0.92f, 0.005f, 0},            // round
      {0.044f, 0.025f, 0.024f, -0.004f, 0, 0.85f, 0.005f, 0},      // sleepy
  }};
  return sex == Sex::female ? female : male;
}

Mesh eyeball_mesh(float side, const Image& iris) {
  const vec2 pupil = (left_eye + vec2(-0.002f, 0.002f) - vec2(eyeball_center)) * vec2(side, 1);
  // With ten steps, v = 0.8 falls on a ring, where both formulas give pi / 2; another step count
  // may lose the equator.
  Mesh ball = grid(20, 10, [&](Vertex& vertex, float u, float v) {
    // Most rings are in front. One is on the equator, so that the bounds are centred.
    const float polar = v <= 0.8f ? v / 0.8f * pi / 2 : (v - 0.6f) / 0.4f * pi;
    vertex.position =
        eyeball_radius * vec3(vec2(std::cos(u * tau), std::sin(u * tau)) * std::sin(polar), std::cos(polar));
    // The pupil maps to (0.5, 0.5), and a point 0.036 above it to v = 0. Only the pupil's place
    // depends on `side`, so the picture itself is not mirrored.
    vertex.uv = 0.5f + (vec2(vertex.position) - pupil) / (2 * iris_picture_reach) * vec2(1, -1);
  });
  return ball.use({"Zandory/Eyeball", {{"_Color", rgb(0x7a4e30)}}, {}, {{"_MainTex", iris}}});
}

}  // namespace Content
