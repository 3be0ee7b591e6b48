#include "hair/hairdo.h"
#include "hair/styles.h"

namespace Content {
namespace {

const vec3 crown = spot(180, 24);

// The azimuth and drop of one of `count` spots that are spread over the whole head, from the top down.
std::pair<float, float> sunflower(int index, int count) {
  return {137.508f * index, glm::degrees(std::acos(1 - 2 * (index + 0.5f) / count))};
}

// Short locks that lie flat from the temples round to the nape, and end just past the hairline.
void add_short_sides(Hairdo& hair, float lift, float flick) {
  for (const float azimuth : {74, 90, 106, 121, 138, 155, 172}) {
    const float end = hairline(azimuth) + (azimuth < 80 ? 9 : azimuth < 110 ? 3 : 8);
    hair.add_pair({.path = combed(spot(azimuth + (azimuth < 80 ? -6 : 0), end - 58), spot(azimuth, end), {lift, flick}),
                   .width = azimuth < 80 ? 0.055f : 0.082f,
                   .thickness = 0.011f,
                   .tip = 0.07f,
                   .root = 0.8f,
                   .rows = 7,
                   .shade = 0.96f});
  }
}

}  // namespace

Mesh tousled() {
  Hairdo hair;
  add_short_sides(hair, 0.018f, 0.008f);
  for (int i = 0; i < 11; ++i) {
    const float azimuth = 78 + 20.4f * i, back = bell(azimuth - 180, 70), odd = i % 2;
    hair.add(
        {combed(crown, spot(azimuth, 90 + 24 * back - 9 * odd), {0.036f + 0.005f * odd, 0.027f + 0.014f * odd, -7}),
         0.11f, 0.018f, 0.16f, 0.4f, 14});
  }
  // The fringe fans out from a parting on the left.
  struct Strand {
    vec2 from, to;
    Sweep sweep;
    float width;
  };
  const Strand fringe[] = {
      {{46, 30}, {60, 91}, {0.034f, 0.012f, 6}, 0.085f},   {{46, 34}, {33, 80}, {0.03f, 0.009f, 7}, 0.065f},
      {{50, 33}, {3, 86}, {0.038f, 0.009f, 11}, 0.085f},   {{54, 30}, {-22, 82}, {0.045f, 0.012f, 11}, 0.095f},
      {{62, 26}, {-46, 86}, {0.049f, 0.014f, 10}, 0.105f}, {{80, 22}, {-67, 90}, {0.048f, 0.02f, 7}, 0.11f},
      {{115, 22}, {-76, 66}, {0.05f, 0.056f, 8}, 0.11f},   {{170, 22}, {64, 66}, {0.04f, 0.05f, -4}, 0.1f}};
  for (const auto& [from, to, sweep, width] : fringe) {
    hair.add({combed(spot(from.x, from.y), spot(to.x, to.y), sweep), width, 0.019f, 0.18f, 0.5f, 16});
  }
  hair.add({combed(crown, spot(-50, 26), {0.052f, 0.082f, 4}), 0.08f, 0.014f, 0.14f});
  return hair.finish(1.36f, false);
}

Mesh quiff() {
  Hairdo hair(0.012f, 0.95f);
  add_short_sides(hair, 0.012f, 0.005f);
  for (int i = -2; i <= 2; ++i) {
    hair.add({combed(turn(0, 0, -16 * i) * spot(180, 4), spot(180 - 24 * i, 104), {0.028f, 0.018f}), 0.11f, 0.014f,
              0.13f, 0.9f});
  }
  hair.add_pair({combed(spot(50, 66), spot(128, 92), {0.019f, 0.018f, 5}), 0.085f, 0.013f, 0.15f, 0.5f});
  // Waves that rise from a parting on the left and roll over to the right, the foremost standing out over the brow.
  const Points front = {scalp(40, 63, -0.004f), scalp(26, 60, 0.026f), scalp(4, 60, 0.04f),
                        scalp(-22, 60, 0.038f), scalp(-46, 62, 0.03f), scalp(-66, 66, 0.046f)};
  hair.add({front, 0.07f, 0.022f, 0.16f, 0.6f, 18});
  for (int i = 0; i < 5; ++i) {
    const vec3 root = turn(0, 0, -33) * spot(0, 50 - 15.f * i), end = turn(0, 0, 52) * spot(0, 22 - 18.f * i);
    const float lift = 0.058f - 0.004f * i;
    hair.add({combed(root, end, {lift, lift + 0.008f, 4}), 0.1f, 0.024f, 0.17f, 0.75f, 16});
  }
  for (int i = 0; i < 3; ++i) {
    const vec3 root = turn(0, 0, -30) * spot(0, 42 - 22.f * i);
    hair.add({combed(root, spot(88 + 22 * i, 78), {0.022f, 0.02f}), 0.09f, 0.013f, 0.12f, 0.9f, 9});
  }
  return hair.finish(1.62f, false);
}

Mesh spikes() {
  Hairdo hair(0.02f, 0.9f);
  add_short_sides(hair, 0.016f, 0.012f);
  for (int i = -2; i <= 2; ++i) {
    hair.add({combed(spot(24 * i, 30), spot(23 * i + 3, 79 + 2 * i * i), {0.026f, 0.014f, 2.f * i}), 0.1f, 0.02f, 0.2f,
              0.9f, 9});
  }
  const int count = 80;
  for (int i = 0; i < count; ++i) {
    const auto [azimuth, drop] = sunflower(i, count);
    if (drop > hairline(azimuth) - 12 || drop > 108) continue;
    // They stand up on top, and lean away from the brow elsewhere.
    const vec3 root = spot(azimuth, drop), away = root - spot(0, 46) + vec3(0, 0.5f * root.z, 0);
    const vec3 lean = glm::normalize(away - root * glm::dot(away, root));
    const float height = glm::mix(0.092f, 0.055f, ease(20, 100, drop));
    hair.add({{scalp(root - lean * 0.2f, 0.004f), scalp(root, 0.028f), scalp(root + lean * 0.2f, height)},
              0.125f,
              0.034f,
              0.2f,
              0.8f,
              7});
  }
  return hair.finish(1.64f, false);
}

Mesh curtains() {
  Hairdo hair;
  for (int i = 0; i < 5; ++i) {
    // The long nape flicks outwards.
    const float azimuth = 112 + 15.2f * i;
    const Points fall = {around(azimuth, 1.21f, 0.195f), around(azimuth - 2, 1.15f, 0.18f),
                         around(azimuth - 6, 1.1f + 0.02f * (i % 2), 0.21f)};
    hair.add_pair(
        {combed(spot(azimuth, 60), spot(azimuth, 112), {0.02f}, fall), 0.085f, 0.015f, 0.1f, 0.8f, 12, 0.92f});
  }
  for (int i = 0; i < 7; ++i) {
    const float azimuth = 76 + 16.2f * i, odd = i % 2;
    hair.add_pair({combed(turn(0, 0, 2) * spot(0, 20 - 9.f * i), spot(azimuth, i ? 98 + 3.5f * i - 4 * odd : 112),
                          {0.034f + 0.004f * odd, i ? 0.036f + 0.008f * odd : 0.014f}),
                   0.1f, 0.017f, 0.12f, 0.6f});
  }
  hair.add_pair({combed(spot(-2, 52), spot(30, 84), {0.034f, 0.012f, 5}), 0.055f, 0.014f, 0.1f, 0.6f});
  hair.add_pair({combed(spot(-2, 45), spot(52, 93), {0.04f, 0.016f, 2}), 0.085f, 0.017f, 0.14f, 0.6f});
  hair.add_pair({combed(spot(-3, 33), spot(66, 96), {0.038f, 0.03f, 0}), 0.095f, 0.017f, 0.14f, 0.6f});
  return hair.finish(1.2f, true);
}

Mesh curls() {
  Hairdo hair(0.026f, 0.8f);
  const int count = 84;
  for (int i = 0; i < count; ++i) {
    const auto [azimuth, drop] = sunflower(i, count);
    if (drop > hairline(azimuth) - 4 + 14 * bell(std::remainder(azimuth, 360.f), 60)) continue;
    const float size = glm::mix(1.f, 0.85f, ease(70, 125, drop)), lift = glm::mix(0.04f, 0.014f, ease(20, 90, drop));
    const quat frame = turn(drop, azimuth, 0) * turn(0, 150 + 110 * noise(i), 0);
    const vec3 center = scalp(azimuth, drop, lift), below = center - spot(azimuth, drop) * 0.045f;
    Lock curl{.width = 0.072f * size,
              .thickness = 0.024f * size,
              .tip = 0.08f,
              .root = 0.85f,
              .rows = 11,
              .core = {below, below}};
    for (int step = 0; step <= 6; ++step) {
      const float t = step / 6.f;
      curl.path.push_back(center +
                          frame * around(300 * t, 0.036f * std::sqrt(t) - 0.022f, (0.044f - 0.026f * t) * size));
    }
    hair.add(curl);
  }
  return hair.finish(1.62f, false);
}

Mesh crop() {
  Hairdo hair(0.009f, 0.92f);
  add_short_sides(hair, 0.007f, 0.002f);
  for (int i = -3; i <= 3; ++i) {
    hair.add({combed(turn(0, 0, -12 * i) * spot(0, 14), spot(15.f * i - 3, 71 + 0.8f * i * i - 2 * (i & 1)),
                     {0.018f, 0.007f, 4}),
              0.074f, 0.012f, 0.075f, 0.8f, 8});
  }
  for (int i = 0; i < 14; ++i) {
    const float azimuth = 360.f * i / 14, front = bell(std::remainder(azimuth, 360.f), 50);
    hair.add({combed(crown, spot(azimuth, 82 - 36 * front), {0.02f + 0.01f * front, 0.011f + 0.024f * front, -4}), 0.1f,
              0.011f, 0.08f, 0.3f, 9});
  }
  return hair.finish(1.6f, false);
}

}  // namespace Content
