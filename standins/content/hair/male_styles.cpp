/*
 * Lays out hairstyles as sets of locks or curls. Each style makes a Hairdo, builds up layers over
 * its cap and returns finish() with the height of its end colour. Spots are given as azimuth and
 * drop in degrees: azimuth 0 is the face and 180 the back, and the drop counts from the top. Only
 * curtains() lets its hair swing.
 */
#include "hair/hairdo.h"
#include "hair/styles.h"

namespace Content {
namespace {

const vec3 crown = spot(180, 24);

// The azimuth and drop of one of `count` spots that are spread over the whole head, from the top down.
std::pair<float, float> sunflower(int index, int count) {
  // The golden angle keeps neighbours apart, and the arc cosine gives each index an equal share of
  // the sphere's area: with 138 spots the drop runs from 6.9 to 173.1 degrees. The azimuth is not
  // wrapped, so index 137 gives about 18839.
  return {137.508f * index, glm::degrees(std::acos(1 - 2 * (index + 0.5f) / count))};
}

// Short locks that lie flat from the temples round to the nape, and end just past the hairline.
void add_short_sides(Hairdo& hair, float lift, float flick) {
  for (const float azimuth : {74, 90, 106, 121, 138, 155, 172}) {
    // Roots lie 58 degrees above the ends, so at azimuth 90 a lock runs from 55 above the hairline
    // to 3 below it. The azimuths cover one side, as add_pair() supplies the other.
    const float end = hairline(azimuth) + (azimuth < 80 ? 9 : azimuth < 110 ? 3 : 8);
    hair.add_pair({.path = combed(spot(azimuth + (azimuth < 80 ? -6 : 0), end - 58), spot(azimuth, end), {lift, flick}),
                   .width = azimuth < 80 ? 0.055f : 0.082f,
                   .thickness = 0.011f,
                   .tip = 0.07f,
                   .root = 0.8f,
                   .rows = 7});
  }
}

}  // namespace

Mesh tousled() {
  Hairdo hair(0.024f);
  add_short_sides(hair, 0.018f, 0.008f);
  for (int i = 0; i < 11; ++i) {
    // Runs from 78 round the back to 282 and leaves the face to the fringe. Odd locks end 9
    // degrees higher but lie further out, so that the two kinds overlap.
    const float azimuth = 78 + 20.4f * i, back = bell(azimuth - 180, 70), odd = i % 2;
    hair.add({combed(crown, spot(azimuth, 90 + 24 * back - 9 * odd), {0.036f + 0.005f * odd, 0.024f + 0.01f * odd, -7}),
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
      {{115, 22}, {-76, 66}, {0.048f, 0.046f, 8}, 0.11f},  {{130, 20}, {72, 78}, {0.04f, 0.033f, -4}, 0.11f}};
  for (const auto& [from, to, sweep, width] : fringe) {
    hair.add({combed(spot(from.x, from.y), spot(to.x, to.y), sweep), width, 0.019f, 0.18f, 0.5f, 16});
  }
  hair.add({combed(crown, spot(-70, 40), {0.05f, 0.066f, 4}), 0.1f, 0.014f, 0.14f, 0.7f});
  hair.add({combed(crown, spot(56, 52), {0.036f, 0.03f, 4}), 0.11f, 0.014f, 0.14f, 0.7f});
  return hair.finish(1.36f, false);
}

Mesh quiff() {
  Hairdo hair(0.022f, 0.95f);
  add_short_sides(hair, 0.012f, 0.005f);
  // All is brushed back and a little to the right, in layers.
  for (int i = -3; i <= 3; ++i) {
    // Flattens the layers towards the sides, down to 0.6 at i = -3 and 3.
    const float low = 1 - 0.045f * i * i;
    hair.add({combed(turn(0, 0, -17 * i) * spot(180, 10), spot(180 - 19 * i, 112 - i * i), {0.026f, 0.018f}), 0.11f,
              0.013f, 0.14f, 0.9f});
    hair.add({combed(turn(0, 0, -18 * i) * spot(0, 36), turn(0, 0, 8 - 19 * i) * spot(180, 48),
                     {0.042f * low, 0.046f * low}),
              0.105f, 0.016f, 0.16f, 0.8f});
  }
  hair.add_pair({combed(spot(50, 62), spot(100, 82), {0.02f, 0.016f, -3}), 0.085f, 0.013f, 0.15f, 0.5f});
  for (int i = -2; i <= 3; ++i) {
    // The height peaks between i = 0 and 1 and is 0.69 at both -2 and 3. Roots start 3 degrees
    // below the hairline and under the scalp, which hides their ends.
    const float azimuth = 16.f * i - 2, height = 1 - 0.05f * (i - 0.5f) * (i - 0.5f), root = hairline(azimuth) + 3;
    const Points path = {scalp(azimuth, root, -0.014f), scalp(azimuth - 1, root - 2, 0.014f),
                         scalp(azimuth - 6, root - 10, 0.04f * height), scalp(azimuth - 18, root - 22, 0.056f * height),
                         scalp(turn(0, 0, 25 - 14 * i) * spot(0, 17), 0.09f * height)};
    hair.add({path, 0.092f, 0.018f, 0.14f, 0.95f, 16, 0.3f});
  }
  return hair.finish(1.62f, false);
}

Mesh spikes() {
  Hairdo hair(0.024f, 0.92f);
  add_short_sides(hair, 0.018f, 0.012f);
  // Each follows the scalp and then flicks away from it.
  const auto spike = [&](vec3 from, vec3 to, float lift, float width) {
    // The lift of the tip decides the kind. With 0.088 the path climbs through 0.024 and 0.051 and
    // stands off the head; with 0.014 it reaches 0.022 and sinks back, so the front locks lie
    // flat.
    const Points path = {scalp(from, 0.012f), scalp(glm::mix(from, to, 0.35f), 0.024f),
                         scalp(glm::mix(from, to, 0.72f), 0.016f + 0.4f * lift), scalp(to, lift)};
    hair.add({path, width, 0.24f * width, 0.16f, 0.85f, 10, 0.75f});
  };
  // i & 1 is 1 for negative odd numbers too, where i % 2 would be -1, so both sides are shortened
  // alike.
  for (int i = -2; i <= 2; ++i)
    spike(spot(26 * i, 22), spot(25 * i - 5, 85 + 1.5f * i * i - 4 * (i & 1)), 0.014f, 0.115f);
  for (int i = 0; i < 9; ++i) {
    const float azimuth = 76 + 26.f * i, back = bell(azimuth - 180, 80);
    spike(spot(azimuth, 36 + 26 * back), spot(azimuth + 4, 84 + 34 * back), 0.066f, 0.115f);
  }
  for (int i = 0; i < 10; ++i) {
    const float azimuth = 20 + 36.f * i, back = bell(azimuth - 180, 90);
    spike(glm::mix(crown, spot(azimuth, 40), 0.25f), spot(azimuth + 6, 48 + 36 * back), 0.07f, 0.12f);
  }
  for (const vec2& top : {vec2(-58, 30), {-10, 20}, {62, 26}, {135, 44}, {222, 40}}) {
    spike(glm::mix(crown, spot(top.x, top.y), -0.1f), spot(top.x, top.y), 0.088f, 0.1f);
  }
  return hair.finish(1.64f, false);
}

Mesh curtains() {
  Hairdo hair(0.018f);
  for (int i = 0; i < 5; ++i) {
    // The long nape flicks outwards.
    const float azimuth = 112 + 15.2f * i;
    // The distance from the axis goes 0.195, 0.18, 0.21: in at the neck and out again at the ends.
    const Points fall = {around(azimuth, 1.21f, 0.195f), around(azimuth - 2, 1.15f, 0.18f),
                         around(azimuth - 6, 1.1f + 0.02f * (i % 2), 0.21f)};
    hair.add_pair({combed(spot(azimuth, 60), spot(azimuth, 112), {0.02f}, fall), 0.085f, 0.015f, 0.1f, 0.8f, 12});
  }
  for (int i = 0; i < 7; ++i) {
    const float azimuth = 76 + 16.2f * i, odd = i % 2;
    // The first lock is the exception: it runs down to 112 degrees and ends close to the head, at
    // 0.014, while the later ones stay at 0.036 or more.
    hair.add_pair({combed(turn(0, 0, 2) * spot(0, 20 - 9.f * i), spot(azimuth, i ? 98 + 3.5f * i - 4 * odd : 112),
                          {0.034f + 0.004f * odd, i ? 0.036f + 0.008f * odd : 0.014f}),
                   0.1f, 0.017f, 0.12f, 0.6f});
  }
  // These roots lie 2 or 3 degrees across the middle, so each lock crosses its twin there and
  // leaves no gap.
  hair.add_pair({combed(spot(-2, 52), spot(30, 84), {0.034f, 0.012f, 5}), 0.055f, 0.014f, 0.1f, 0.6f});
  hair.add_pair({combed(spot(-2, 45), spot(52, 93), {0.04f, 0.016f, 2}), 0.085f, 0.017f, 0.14f, 0.6f});
  hair.add_pair({combed(spot(-3, 33), spot(66, 96), {0.038f, 0.03f, 0}), 0.095f, 0.017f, 0.14f, 0.6f});
  return hair.finish(1.2f, true);
}

Mesh curls() {
  Hairdo hair(0.016f, 0.8f);
  auto add = [&, seed = 0](float azimuth, float drop, float size) mutable {
    // Nothing at the hairline, most from 45 degrees above it, and less as the drop grows, so the
    // curls shrink and settle where the hair ends.
    const float fullness = ease(0, 45, hairline(azimuth) - drop) * ease(140, 20, drop);
    hair.add_coil(spot(azimuth, drop), 0.005f + 0.02f * fullness, size + 0.008f * fullness + 0.006f * noise(++seed));
  };
  const int count = 138;
  for (int i = 0; i < count; ++i) {
    const auto [azimuth, drop] = sunflower(i, count);
    if (drop < hairline(azimuth) - 9) add(azimuth, drop, 0.038f);
  }
  // Smaller ones line the edge.
  for (const float azimuth : {7, 21, 35, 47, 57, 65, 73, 88, 104, 112, 124, 142, 167}) {
    // The noise gets azimuth + 18 on one side and the plain azimuth on the other, so its input is
    // never negative and the two sides of the front differ.
    for (const float side : {1, -1})
      add(azimuth * side, hairline(azimuth) - (azimuth < 60 ? 5 * noise(azimuth + 9 * side + 9) - 4 : 5),
          azimuth < 60 ? 0.029f : 0.024f);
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
    // remainder() turns 334 into -26, so bell() treats both sides of the front alike. Front locks
    // end higher, behind the fringe, and stand further out.
    const float azimuth = 360.f * i / 14, front = bell(std::remainder(azimuth, 360.f), 50);
    hair.add({combed(crown, spot(azimuth, 88 - 30 * front), {0.02f + 0.01f * front, 0.012f + 0.012f * front, -4}), 0.1f,
              0.01f, 0.13f, 0.3f, 12});
  }
  return hair.finish(1.6f, false);
}

}  // namespace Content
