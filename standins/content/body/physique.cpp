/*
 * Turns tables of body measurements into points on the skin, and places on the body into joint
 * weights. For a height, a column's curve gives one cross-section; the outline around it and the
 * direction away from it are worked out from that. Shells, shoes and collars get their points this
 * way, so they follow when a number in a table changes. The weight functions do not read the
 * tables: their fade ranges are fixed in the same coordinates and must be moved by hand if the
 * proportions change.
 */
#include "body/physique.h"

namespace Content {

// Room is measured along the surface normal, so on sloping skin the result does not stay at height
// y. The section needs some width and depth, or the normal has no length to normalize, even with a
// room of 0.
vec3 Column::at(float y, float angle, float room) const {
  const auto skin = [&](float height, float around) {
    const vec4 section = sections(height);
    vec2 direction(std::sin(around), std::cos(around));
    // Dividing by this norm puts the direction on a rounded square of size 1. At 45 degrees a
    // squareness of 2.25 gives 0.707 / 0.962 = 0.735 on both axes, about 4% further out than an
    // ellipse.
    direction /= std::pow(glm::dot(glm::pow(glm::abs(direction), vec2(squareness)), vec2(1)), 1 / squareness);
    return middle(height) + vec3(direction.x * section.x, 0, direction.y * (section.y - section.z) / 2);
  };
  // The tangent around crossed with the tangent upwards points outwards: at the front, +x cross +y
  // is +z. Swapped, they would push garments into the body.
  const vec3 normal =
      glm::cross(skin(y, angle + 0.05f) - skin(y, angle - 0.05f), skin(y + 0.012f, angle) - skin(y - 0.012f, angle));
  return skin(y, angle) + glm::normalize(normal) * room;
}

vec3 Column::middle(float y) const {
  const vec4 section = sections(y);
  return {section.w, y, (section.y + section.z) / 2};
}

// Both tables are built once, on the first call, and live until the program ends, so the reference
// may be kept. The rows rise in height, and the leg's x of about 0.07 puts it on the +x side.
const Physique& physique(Sex sex) {
  static const Physique female{
      .trunk = {{{0.55f, {0.130f, 0.068f, -0.078f, 0}},
                 {0.61f, {0.130f, 0.072f, -0.086f, 0}},
                 {0.66f, {0.123f, 0.076f, -0.085f, 0}},
                 {0.72f, {0.103f, 0.074f, -0.068f, 0}},
                 {0.78f, {0.088f, 0.070f, -0.058f, 0}},
                 {0.85f, {0.099f, 0.082f, -0.066f, 0}},
                 {0.905f, {0.106f, 0.100f, -0.073f, 0}},
                 {0.965f, {0.112f, 0.078f, -0.075f, 0}},
                 {1.018f, {0.104f, 0.050f, -0.067f, 0}},
                 {1.04f, {0.070f, 0.039f, -0.059f, 0}},
                 {1.065f, {0.045f, 0.034f, -0.053f, 0}},
                 {1.12f, {0.042f, 0.035f, -0.050f, 0}},
                 {1.22f, {0.048f, 0.045f, -0.052f, 0}}},
                2.25f},
      .leg = {{{0.015f, {0.035f, 0.108f, -0.040f, 0.076f}},
               {0.034f, {0.034f, 0.102f, -0.043f, 0.076f}},
               {0.052f, {0.031f, 0.073f, -0.043f, 0.075f}},
               {0.075f, {0.028f, 0.038f, -0.040f, 0.074f}},
               {0.105f, {0.027f, 0.022f, -0.037f, 0.074f}},
               {0.14f, {0.029f, 0.021f, -0.039f, 0.073f}},
               {0.2f, {0.038f, 0.030f, -0.049f, 0.073f}},
               {0.26f, {0.045f, 0.038f, -0.055f, 0.072f}},
               {0.31f, {0.042f, 0.042f, -0.044f, 0.07f}},
               {0.35f, {0.043f, 0.050f, -0.040f, 0.07f}},
               {0.4f, {0.048f, 0.053f, -0.046f, 0.069f}},
               {0.47f, {0.056f, 0.060f, -0.058f, 0.069f}},
               {0.545f, {0.061f, 0.065f, -0.068f, 0.068f}}},
              2.1f},
      .arm = {{0.07f, 0.036f}, {0.13f, 0.033f}, {0.185f, 0.031f}, {0.235f, 0.031f}, {0.3f, 0.025f}, {0.35f, 0.021f}},
  };
  static const Physique male{
      .trunk = {{{0.55f, {0.126f, 0.072f, -0.078f, 0}},
                 {0.61f, {0.125f, 0.076f, -0.084f, 0}},
                 {0.66f, {0.119f, 0.079f, -0.082f, 0}},
                 {0.72f, {0.111f, 0.080f, -0.072f, 0}},
                 {0.78f, {0.108f, 0.081f, -0.068f, 0}},
                 {0.85f, {0.113f, 0.085f, -0.075f, 0}},
                 {0.905f, {0.118f, 0.089f, -0.081f, 0}},
                 {0.965f, {0.125f, 0.081f, -0.083f, 0}},
                 {1.018f, {0.120f, 0.058f, -0.074f, 0}},
                 {1.04f, {0.088f, 0.046f, -0.066f, 0}},
                 {1.065f, {0.053f, 0.040f, -0.059f, 0}},
                 {1.12f, {0.049f, 0.042f, -0.056f, 0}},
                 {1.22f, {0.053f, 0.05f, -0.056f, 0}}},
                2.4f},
      .leg = {{{0.015f, {0.041f, 0.124f, -0.044f, 0.077f}},
               {0.036f, {0.040f, 0.118f, -0.047f, 0.077f}},
               {0.055f, {0.037f, 0.086f, -0.047f, 0.076f}},
               {0.077f, {0.033f, 0.047f, -0.044f, 0.075f}},
               {0.105f, {0.031f, 0.027f, -0.041f, 0.074f}},
               {0.14f, {0.033f, 0.025f, -0.043f, 0.074f}},
               {0.2f, {0.041f, 0.033f, -0.052f, 0.073f}},
               {0.26f, {0.047f, 0.04f, -0.058f, 0.072f}},
               {0.31f, {0.044f, 0.045f, -0.047f, 0.07f}},
               {0.35f, {0.045f, 0.053f, -0.043f, 0.07f}},
               {0.4f, {0.049f, 0.055f, -0.048f, 0.069f}},
               {0.47f, {0.055f, 0.062f, -0.058f, 0.068f}},
               {0.545f, {0.059f, 0.067f, -0.068f, 0.066f}}},
              2.1f},
      .arm = {{0.07f, 0.043f}, {0.13f, 0.04f}, {0.185f, 0.036f}, {0.235f, 0.037f}, {0.3f, 0.029f}, {0.35f, 0.024f}},
  };
  return sex == Sex::female ? female : male;
}

// A blend hands part of the weight gathered so far to the next joint, so the order runs up the
// body. Between 0.68 and 0.7 the hips hold everything; between 1.1 and 1.11 chest, neck and head
// share.
Weights trunk_weights(vec3 position) {
  const float y = position.y;
  const Weights thighs = blend({{"thigh_r"}}, {{"thigh_l"}}, ease(-0.06f, 0.06f, position.x));
  Weights weights = blend({{"hips"}}, thighs, ease(0.68f, 0.53f, y));
  weights = blend(weights, {{"spine"}}, ease(0.7f, 0.8f, y));
  weights = blend(weights, {{"chest"}}, ease(0.8f, 0.92f, y));
  weights = blend(weights, {{"neck"}}, ease(1.04f, 1.11f, y));
  return blend(weights, {{"head"}}, ease(1.1f, 1.19f, y));
}

// The thigh begins to take over at 0.68, as it does on the trunk, so the shares stay close where
// the two surfaces join.
Weights leg_weights(float y) {
  Weights weights = blend({{"hips"}}, {{"thigh_l"}}, ease(0.68f, 0.51f, y));
  weights = blend(weights, {{"shin_l"}}, ease(0.39f, 0.3f, y));
  return blend(weights, {{"foot_l"}}, ease(0.15f, 0.08f, y));
}

// The elbow's fade ends at 0.21 and the wrist's starts at 0.325, which leaves the forearm rigid in
// between.
Weights arm_weights(float from_shoulder) {
  const Weights weights = blend({{"arm_l"}}, {{"forearm_l"}}, ease(0.16f, 0.21f, from_shoulder));
  return blend(weights, {{"hand_l"}}, ease(0.325f, 0.375f, from_shoulder));
}

}  // namespace Content
