// The choices of head and brow. The first of each is built in, and is what a figure wears to begin with.
#pragma once

#include "face/head.h"
#include "face/paint.h"

namespace Content {

// Items by name, less the prefix of their sex.
template <class Style>
using Styles = std::vector<std::pair<std::string, Style>>;

inline Styles<HeadShape> heads(Sex sex) {
  if (sex == Sex::female) {
    return {{"head_a", {.jaw = -0.2f, .cheeks = -0.1f, .nose = 0.92f}},
            {"head_b", {.jaw = 0.1f, .cheeks = 0.6f, .chin = -0.3f, .nose = 0.85f}},
            {"head_c", {.jaw = 0.3f, .cheeks = -0.8f, .chin = 1.3f, .nose = 1.1f}},
            {"head_e", {.jaw = -0.9f, .cheeks = -0.6f, .chin = 0.2f, .nose = 0.8f, .ears = 0.92f}}};
  }
  // Names such as "head_a" occur for both sexes with different shapes, so a name identifies an
  // item only together with the sex.
  return {{"head_a", {.jaw = 0.3f, .cheeks = -0.45f, .chin = 0.6f, .nose = 1.12f, .ears = 1.08f}},
          {"head_b", {.jaw = 0.3f, .cheeks = 0.65f, .chin = 0.3f, .nose = 1.2f, .ears = 1.1f}},
          {"head_c", {.jaw = 0.9f, .cheeks = -0.7f, .chin = 1.6f, .nose = 1.28f}},
          {"head_d", {.jaw = -0.5f, .cheeks = -0.9f, .chin = 0.8f, .ears = 1.2f}}};
}

// The numbers are positional, so they must follow the order of the fields in BrowShape.
inline Styles<BrowShape> brows(Sex sex) {
  if (sex == Sex::female) {
    return {{"eyebrow_a007", {{0, 0.006f, 0.007f, -0.004f}, {0.01f, 0.01f, 0.008f, 0.003f}}},
            {"eyebrow_a001", {{0, 0.002f, 0.002f, -0.002f}, {0.014f, 0.015f, 0.013f, 0.005f}}},
            {"eyebrow_a002", {{-0.004f, 0.007f, 0.014f, -0.002f}, {0.007f, 0.007f, 0.006f, 0.002f}}},
            {"eyebrow_a003", {{0.007f, 0.008f, 0.003f}, {0.017f, 0.015f, 0.007f}, 0.052f, 0.104f}}};
  }
  return {{"eyebrow_a011", {{-0.005f, 0, 0.002f, -0.005f}, {0.016f, 0.017f, 0.015f, 0.007f}, 0.041f}},
          {"eyebrow_a001", {{-0.003f, -0.001f, -0.001f, -0.003f}, {0.022f, 0.023f, 0.022f, 0.016f}, 0.036f}},
          {"eyebrow_a002", {{-0.011f, -0.002f, 0.008f, 0.001f}, {0.011f, 0.014f, 0.016f, 0.003f}, 0.038f, 0.143f}},
          {"eyebrow_a003", {{0.002f, 0.005f, 0.001f, -0.01f}, {0.011f, 0.011f, 0.01f, 0.006f}}}};
}

// Also decides the lashes that a base figure is built with, through add_face_parts.
inline Lashes own_lashes(Sex sex) { return sex == Sex::female ? Lashes::natural : Lashes::none; }

}  // namespace Content
