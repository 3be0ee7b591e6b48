// Poses of the whole figure, in terms that blend well, and the joint rotations that make them.
#pragma once

#include <array>
#include <map>
#include <string>

#include "kit/math.h"

namespace Content {

struct Hand {
  std::array<float, 5> curls;  // 0 straight to 1 closed, thumb first
  float spread = 0;            // 1 fans the fingers out
};

// Arms and legs are described as the left one is; the right one does the mirror image.
struct Arm {
  vec3 upper, lower, fingers;  // directions, as the chest sees them
  float twist;                 // radians about the arm, from rest to where the palm faces
  Hand hand;

  Arm with(const Hand& other) const { return {upper, lower, fingers, twist, other}; }
};

// The arm whose wrist is at that place of the figure at rest, with the elbow, the fingers and the palm pointing so.
Arm reach(vec3 wrist, vec3 elbow, vec3 fingers, vec3 palm, const Hand& hand);

struct Leg {
  vec3 step{};     // of the ankle
  float tip = 0;   // degrees by which the toes point down
  float turn = 6;  // and outwards
};

// Rotations are degrees about x (nod), y (turn to the figure's left) and z (lean to its right).
struct Pose {
  Arm left, right;
  vec3 head{}, chest{}, hips{};
  vec3 shift{};  // of the hips over planted feet; they also sink as far as the legs need
  Leg left_leg{}, right_leg{};
  float shrug = 0;  // degrees
  vec3 place{};     // of the whole figure
};

Arm mix(const Arm& a, const Arm& b, float t);
Pose mix(const Pose& a, const Pose& b, float t);
Pose mirrored(Pose pose);

struct Posture {
  vec3 hips;
  std::map<std::string, quat> rotations;  // of every joint but the hair's, relative to its parent
};

Posture solve(const Pose& pose);

}  // namespace Content
