#include "hair/hairdo.h"
#include "hair/styles.h"

namespace Content {
namespace {

const vec3 crown = spot(180, 24);

// Short locks that lie flat from the temples round to the nape, and end just past the hairline.
void add_short_sides(Hairdo& hair, float lift, float flick) {
  for (const float azimuth : {74, 90, 106, 121, 138, 155, 172}) {
    const float end = hairline(azimuth) + (azimuth < 80 ? 9 : 4);
    hair.add_pair({.path = combed(spot(azimuth + (azimuth < 80 ? -6 : 0), end - 58), spot(azimuth, end), {lift, flick}),
                   .width = azimuth < 80 ? 0.055f : 0.082f,
                   .thickness = 0.011f,
                   .tip = 0.07f,
                   .root = 0.8f,
                   .rows = 7,
                   .shade = 0.92f});
  }
}

}  // namespace

Mesh tousled() {
  Hairdo hair;
  add_short_sides(hair, 0.018f, 0.008f);
  for (int i = 0; i < 11; ++i) {
    const float azimuth = 78 + 20.4f * i, back = bell(azimuth - 180, 70), odd = i % 2;
    hair.add({combed(crown, spot(azimuth, 86 + 24 * back - 7 * odd), {0.032f + 0.005f * odd, 0.034f + 0.01f * odd, -7}),
              0.105f, 0.017f, 0.12f, 0.35f});
  }
  // The fringe fans out from a parting on the left.
  hair.add({combed(spot(50, 26), spot(62, 88), {0.032f, 0.02f, 6}), 0.085f});
  hair.add({combed(spot(50, 28), spot(36, 79), {0.03f, 0.014f, 8}), 0.075f});
  hair.add({combed(spot(56, 27), spot(6, 83), {0.038f, 0.014f, 10}), 0.09f, 0.018f});
  hair.add({combed(spot(62, 24), spot(-19, 81), {0.044f, 0.018f, 11}), 0.1f, 0.019f, 0.15f});
  hair.add({combed(spot(74, 21), spot(-43, 83), {0.046f, 0.022f, 10}), 0.105f, 0.019f, 0.15f});
  hair.add({combed(spot(95, 19), spot(-64, 87), {0.044f, 0.028f, 7}), 0.105f, 0.019f, 0.15f});
  hair.add({combed(crown, spot(-62, 58), {0.046f, 0.07f, 10}), 0.1f, 0.018f});
  hair.add({combed(crown, spot(58, 52), {0.034f, 0.055f, -6}), 0.095f});
  hair.add({combed(crown, spot(-10, 22), {0.05f, 0.078f, 8}), 0.085f});
  hair.add({combed(crown, spot(120, 36), {0.04f, 0.085f, 4}), 0.05f, 0.012f, 0.08f, 0.8f, 7});
  return hair.finish(1.36f, false);
}

Mesh quiff() {
  Hairdo hair(0.012f, 0.84f);
  add_short_sides(hair, 0.012f, 0.005f);
  for (int i = -2; i <= 2; ++i) {
    // From the hairline up and forwards, then rolled back over the top.
    const float azimuth = 17.f * i, height = 1 - 0.06f * i * i;
    const Points path = {scalp(azimuth, hairline(azimuth) + 1, -0.006f), scalp(azimuth, 60, 0.035f * height),
                         scalp(azimuth - 4, 49, 0.056f * height), scalp(azimuth * 1.4f - 12, 32, 0.062f * height),
                         scalp(turn(0, 0, 12 - 13 * i) * spot(0, 4), 0.066f * height)};
    hair.add({path, 0.092f, 0.02f, 0.12f, 0.8f, 14});
    hair.add({combed(turn(0, 0, -17 * i) * spot(0, 34), turn(0, 0, 5 - 19 * i) * spot(180, 42),
                     {0.042f * height, 0.052f * height}),
              0.1f, 0.018f, 0.13f, 0.9f});
    hair.add({combed(turn(0, 0, -16 * i) * spot(180, 8), spot(180 - 23 * i, 96), {0.028f, 0.022f}), 0.105f, 0.015f,
              0.1f, 0.9f});
  }
  hair.add_pair({combed(spot(46, 63), spot(124, 84), {0.024f, 0.026f, 4}), 0.085f, 0.015f, 0.13f, 0.6f});
  hair.add({combed(spot(4, 52), spot(17, 75), {0.04f, 0.014f, -5}), 0.026f, 0.009f, 0.07f, 0.9f});
  return hair.finish(1.62f, false);
}

Mesh spikes() {
  Hairdo hair(0.018f, 0.8f);
  add_short_sides(hair, 0.016f, 0.012f);
  struct Ring {
    int count;
    float from, to, lift;
  };
  uint32_t seed = 0;
  for (const Ring ring : {Ring{5, 2, 24, 0.095f}, Ring{9, 14, 52, 0.085f}, Ring{13, 42, 86, 0.062f}}) {
    for (int i = 0; i < ring.count; ++i) {
      const float azimuth = 360.f * (i + 0.3f) / ring.count, front = bell(std::remainder(azimuth, 360.f), 55);
      const quat tilt = turn(-hat_tilt, 0, 0);
      const vec3 from = tilt * spot(azimuth, ring.from);
      const vec3 to = tilt * spot(azimuth + 16 * noise(++seed) - 8, ring.to + (ring.to > 80 ? 12 * front : 0));
      const float lift = ring.to > 80 ? glm::mix(ring.lift, 0.012f, front) : ring.lift;
      hair.add({{scalp(from, 0.008f), scalp(glm::mix(from, to, 0.5f), 0.03f), scalp(to, lift)},
                0.12f,
                0.026f,
                0.2f,
                0.8f,
                8});
    }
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
  Hairdo hair(0.026f, 0.68f);
  constexpr int count = 124;
  for (int i = 0; i < count; ++i) {
    // Spread evenly, like the seeds of a sunflower.
    const float azimuth = 137.508f * i, drop = glm::degrees(std::acos(1 - 2 * (i + 0.5f) / count));
    const float margin = hairline(azimuth) + 9 * bell(std::remainder(azimuth, 360.f), 50) - drop;
    if (margin < 2) continue;
    const float size = glm::mix(1.f, 0.75f, ease(70, 125, drop)), lift = glm::mix(0.042f, 0.012f, ease(30, 115, drop));
    const quat frame = turn(drop, azimuth, 0) * turn(0, 360 * noise(i), 0);
    const vec3 center = scalp(azimuth, drop, lift), below = center - spot(azimuth, drop) * 0.04f;
    Lock curl{.width = 0.052f * size,
              .thickness = 0.019f * size,
              .tip = 0.05f,
              .root = 0.9f,
              .rows = 8,
              .core = {below, below}};
    for (int step = 0; step <= 6; ++step) {
      const float t = step / 6.f;
      curl.path.push_back(center +
                          frame * around(330 * t, -0.022f + 0.036f * std::sqrt(t), (0.036f - 0.022f * t) * size));
    }
    hair.add(curl);
  }
  return hair.finish(1.62f, false);
}

Mesh crop() {
  Hairdo hair(0.012f, 0.86f);
  for (int i = -3; i <= 3; ++i) {
    hair.add({combed(turn(0, 0, -12 * i) * spot(0, 14), spot(15.f * i - 3, 67 + 0.7f * i * i), {0.018f, 0.011f, 2}),
              0.072f, 0.012f, 0.05f, 0.8f, 8});
  }
  for (int i = 0; i < 14; ++i) {
    const float azimuth = 360.f * i / 14, front = bell(std::remainder(azimuth, 360.f), 50);
    hair.add({combed(crown, spot(azimuth, 74 - 32 * front), {0.02f + 0.01f * front, 0.011f + 0.024f * front, -4}), 0.1f,
              0.011f, 0.08f, 0.3f, 9});
  }
  return hair.finish(1.6f, false);
}

}  // namespace Content
