/*
 * Walks one full turn in equal steps and asks a formula for the point at each angle. traced() does
 * the walking, and the other functions hand it formulas that bend, squeeze or scale the unit
 * circle of towards(). Angle 0 points up and angles grow clockwise, which gives the outlines their
 * order.
 */
#include "props/outlines.h"

namespace Content {

static vec2 towards(float angle) { return {std::sin(angle), std::cos(angle)}; }

Outline traced(int points, const std::function<vec2(float)>& point) {
  Outline outline;
  for (int i = 0; i < points; ++i) outline.push_back(point(tau * i / points));
  return outline;
}

Outline heart_outline(int points) {
  return traced(points, [](float angle) {
    // A circle whose sides are lifted.
    const vec2 on_circle = towards(angle);
    // Never falls below 0.06, so the notch at the top is rounded instead of creased.
    const float side = std::hypot(on_circle.x, 0.06f);
    return vec2(0.53f * on_circle.x, 0.36f * on_circle.y + side * (0.56f - 0.26f * side) - 0.13f);
  });
}

Outline star_outline(int tips, float waist, int points) {
  return traced(points, [=](float angle) {
    // Straight edges; stopping short of the arc cosine's ends rounds their corners.
    const float round = 0.95f, slack = std::acos(round);
    // 0 at a tip and 1 halfway between two, where the radius becomes 0.52 * waist: about 0.29 for
    // a waist of 0.55.
    const float inwards = (std::acos(round * std::cos(angle * tips)) - slack) / (pi - 2 * slack);
    return towards(angle) * 0.52f / glm::mix(1.f, 1 / waist, inwards * (1.35f - 0.35f * inwards));
  });
}

Outline sparkle_outline(int points) {
  return traced(points, [](float angle) {
    const vec2 on_circle = towards(angle);
    // The cube draws the diagonals in: the factor is 1 on the axes but about 0.41 at 45 degrees.
    return on_circle * (0.08f + 0.92f * on_circle * on_circle * glm::abs(on_circle)) * vec2(0.4f, 0.5f);
  });
}

Outline drop_outline(int points) {
  return traced(points, [](float angle) {
    return towards(angle) * vec2(0.42f * (0.06f + 0.94f * std::sin(angle / 2)), 0.5f) + vec2(0, 0.12f);
  });
}

Outline blossom_outline(int petals, int points) {
  return traced(points, [=](float angle) {
    return towards(angle) * (0.24f + 0.26f * std::pow(std::abs(std::cos(angle * petals / 2)), 0.6f));
  });
}

}  // namespace Content
