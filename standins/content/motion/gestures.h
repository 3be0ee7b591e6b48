// The hands, arms and stances that the performances are made of.
#pragma once

#include "motion/pose.h"

namespace Content {

namespace Hands {
// The curls run from the thumb to the little finger, 0 for straight and 1 for closed; the last
// number is the spread. solve_hand() fades the spread of a finger as it curls.
constexpr Hand loose{{0.42f, 0.14f, 0.2f, 0.26f, 0.32f}, 0.25f};
constexpr Hand open{{0, 0, 0, 0.02f, 0.03f}, 1};
constexpr Hand flat{{0.15f, 0.03f, 0.03f, 0.03f, 0.03f}, 0.1f};
constexpr Hand fist{{1, 1, 1, 1, 1}};
// The closed ring finger pushes the middle one 14 degrees aside in solve_hand(): it ends at 13
// degrees and the index finger at -14, a V of 27.
constexpr Hand victory{{1, 0, 0, 1, 1}, 1};
constexpr Hand pointing{{0.9f, 0, 1, 1, 1}, 0.3f};
// A negative curl bends the thumb backwards.
constexpr Hand thumb_up{{-0.25f, 1, 1, 1, 1}};
}  // namespace Hands

// They keep clear of the widest skirt and of the head.
namespace Arms {
// Each arm is described as a left one: the wrist's place, then the directions of the elbow, the
// fingers and the palm. solve() mirrors it for the right side. reach() looks up joints while
// globals are being initialised, so skeleton() must already work at that time.
inline const Arm down =
    reach({0.218f, 0.65f, 0.025f}, {0.2f, 0, -1}, {0.3f, -1, 0.12f}, {-1, -0.2f, -0.35f}, Hands::loose);
inline const Arm flared =
    reach({0.27f, 0.668f, 0}, {-0.2f, 0, -1}, {1, -0.5f, 0.15f}, {-0.4f, -1, -0.1f}, Hands::loose);
inline const Arm on_hip =
    reach({0.165f, 0.768f, 0.012f}, {1, 0, -0.3f}, {-0.35f, -0.8f, 0.55f}, {-1, 0.2f, -0.35f}, Hands::flat);
inline const Arm behind =
    reach({0.115f, 0.7f, -0.125f}, {1, 0, -0.25f}, {-0.8f, -0.55f, -0.35f}, {0, 0, -1}, Hands::loose);
inline const Arm wave_in = reach({0.3f, 1.095f, 0.13f}, {0.6f, -1, 0}, {-0.05f, 1, 0.1f}, {0, 0, 1}, Hands::open);
inline const Arm wave_out = reach({0.385f, 1.065f, 0.11f}, {0.3f, -1, 0}, {0.85f, 0.8f, 0.05f}, {0, 0, 1}, Hands::open);
inline const Arm by_cheek =
    reach({0.285f, 1.06f, 0.18f}, {0.5f, -1, 0}, {0.3f, 1, 0.1f}, {-0.1f, 0, 1}, Hands::victory);
inline const Arm high = reach({0.365f, 1.21f, 0.08f}, {1, -1, -0.2f}, {0.55f, 1, 0.1f}, {-0.2f, 0, 1}, Hands::open);
inline const Arm wide = reach({0.42f, 0.88f, 0.12f}, {0, -1, -0.5f}, {1, 0.15f, 0.3f}, {-0.2f, 0.6f, 1}, Hands::open);
inline const Arm shrugging = reach({0.3f, 0.88f, 0.13f}, {0, -1, -0.3f}, {1, 0.2f, 0.45f}, {0, 1, 0.25f}, Hands::open);
inline const Arm guard =
    reach({0.135f, 0.93f, 0.18f}, {0.7f, -1, -0.2f}, {-0.25f, 1, 0.45f}, {-0.8f, 0, -0.5f}, Hands::fist);
inline const Arm flexed =
    reach({0.325f, 1.115f, 0.06f}, {1, -0.7f, 0}, {-0.3f, 1, 0.1f}, {-1, -0.2f, 0.3f}, Hands::fist);
inline const Arm approving =
    reach({0.21f, 0.915f, 0.23f}, {0.6f, -1, -0.2f}, {-0.3f, 0.3f, 1}, {-1, 0, -0.3f}, Hands::thumb_up);
inline const Arm on_heart =
    reach({0.075f, 0.885f, 0.145f}, {1, -0.7f, 0}, {-0.8f, 0.6f, -0.12f}, {0, 0, -1}, Hands::flat);
// The wrist is 0.024 from the middle, so with both arms like this the wrists are 0.048 apart; in
// `apart` they are 0.3 apart.
inline const Arm clapping =
    reach({0.024f, 0.905f, 0.19f}, {1, -0.9f, 0}, {-0.1f, 0.85f, 0.55f}, {-1, 0, 0}, Hands::flat);
inline const Arm apart = reach({0.15f, 0.9f, 0.21f}, {1, -1, 0}, {0.3f, 0.7f, 0.7f}, {-1, 0.1f, 0.3f}, Hands::open);
inline const Arm at_lips = reach({0.055f, 1.06f, 0.235f}, {0.6f, -1, 0}, {-0.35f, 1, 0.05f}, {0, 0, -1}, Hands::flat);
inline const Arm offering = reach({0.25f, 0.97f, 0.29f}, {0.3f, -1, 0}, {0.5f, 0.25f, 1}, {0, 1, 0}, Hands::open);
inline const Arm across =
    reach({0.04f, 0.8f, 0.17f}, {1, -0.3f, 0}, {-0.9f, -0.35f, 0.3f}, {0, -0.6f, -1}, Hands::pointing);
}  // namespace Arms

inline Pose standing() { return {Arms::down, Arms::down}; }

// With its weight on the left leg; mirror it for the right.
inline Pose leaning(const Arm& left, const Arm& right, vec3 head = {0, 0, 6}) {
  // Hips and chest roll opposite ways, 4 and -7 degrees. A leg's step is also given as for the
  // left, so the positive x of the right leg points outwards.
  return {left, right, head, {0, 3, -7}, {0, -4, 4}, {0.022f, 0, 0}, {}, {{0.018f, 0, 0.02f}, 4, 18}};
}

inline Pose astride(const Arm& left, const Arm& right, vec3 head = {}, float crouch = 0) {
  const Leg leg{{0.03f, 0, 0}, 0, 12};
  // A crouch of 0.04 lowers the hips by 0.04, moves them back by 0.016 and tips them by 6 degrees.
  // The feet stay planted, so the knees bend.
  return {left, right, head, {crouch * 120 - 2, 0, 0}, {crouch * 150, 0, 0}, {0, -crouch, -crouch * 0.4f}, leg, leg};
}

// On the left leg, with the right heel kicked up.
inline Pose skipping(const Arm& left, const Arm& right) {
  return {left, right, {-2, 0, 9}, {-3, 0, -8}, {2, 0, -1}, {0.045f, 0, 0}, {}, {{0.05f, 0.05f, -0.17f}, 65, -14}};
}

// `place` carries the whole figure, feet included, whereas `shift` moves the hips over planted
// feet. A leap therefore needs `place`.
inline Pose at(vec3 place, Pose pose) {
  pose.place = place;
  return pose;
}

}  // namespace Content
