// The one skeleton of both sexes, and the proportions that every part shares. It is about 1.6 tall and stands on the
// origin with its arms half lowered; no joint is rotated at rest.
#pragma once

#include <string>

#include "kit/math.h"

namespace Content {

enum class Sex { female, male };
constexpr Sex sexes[] = {Sex::female, Sex::male};
constexpr const char* name_of(Sex sex) { return sex == Sex::female ? "female" : "male"; }

constexpr vec3 cranium_center{0, 1.37f, 0};
constexpr vec3 cranium_radii{0.205f, 0.215f, 0.21f};
constexpr float chin_height = 1.125f;
constexpr vec3 left_ear{0.205f, 1.30f, -0.01f};
constexpr vec2 left_eye{0.085f, 1.31f};

// The left arm at rest: towards the finger tips, and out of the back of the hand. The thumb is towards +z.
constexpr vec3 arm_along{0.70710678f, -0.70710678f, 0};
constexpr vec3 arm_over{0.70710678f, 0.70710678f, 0};

struct Joint {
  std::string name;
  std::string parent;    // empty for "hips"
  vec3 position;         // in the figure's space
  bool springs = false;  // the first joint of a chain that swings
};

// Parents come before their children.
const std::vector<Joint>& skeleton();

// Throws for a name that is not in the skeleton.
const Joint& joint(const std::string& name);

}  // namespace Content
