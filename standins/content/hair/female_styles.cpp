#include "hair/hairdo.h"
#include "hair/styles.h"

namespace Content {
namespace {

// A spot on a parting that runs from the brow (0) to the crown (1), `side` degrees to the left of the middle.
vec3 parting(float t, float side = 0) { return turn(0, 0, -side * (1 - 0.7f * t)) * spot(0, glm::mix(52.f, -32.f, t)); }

// Even bangs that end just above the brows.
void add_bangs(Hairdo& hair) {
  for (int i = -3; i <= 3; ++i) {
    const float end = 79.5f + 0.75f * i * i;
    hair.add({.path = combed(spot(14 * i, 14), spot(14.5f * i, end), {i % 2 ? 0.026f : 0.03f, 0.011f, 0.9f * i}),
              .width = 0.078f,
              .thickness = 0.012f,
              .tip = 0.06f,
              .root = 0.25f});
  }
}

// A fringe that is parted on the left and swept across the forehead.
void add_swept_fringe(Hairdo& hair) {
  hair.add({combed(spot(32, 44), spot(-8, 81), {0.022f, 0.01f, 7}), 0.06f, 0.012f});
  hair.add({combed(spot(32, 41), spot(-36, 82), {0.028f, 0.012f, 11}), 0.085f, 0.014f, 0.15f});
  hair.add({combed(spot(33, 35), spot(-58, 91), {0.033f, 0.014f, 7}), 0.1f, 0.016f, 0.17f});
  hair.add({combed(spot(36, 27), spot(-72, 98), {0.034f, 0.018f, 3}), 0.1f, 0.016f, 0.17f});
  hair.add({combed(spot(26, 44), spot(56, 88), {0.024f, 0.011f, -3}), 0.065f, 0.013f});
  hair.add({combed(spot(26, 35), spot(70, 96), {0.031f, 0.016f, 0}), 0.085f, 0.015f});
}

// A fringe that opens in the middle.
void add_curtain_fringe(Hairdo& hair) {
  hair.add_pair({combed(spot(-2, 46), spot(33, 83), {0.024f, 0.01f, -7}), 0.06f, 0.013f});
  hair.add_pair({combed(spot(-2, 39), spot(56, 90), {0.03f, 0.012f, -5}), 0.085f, 0.015f, 0.15f});
  hair.add_pair({combed(spot(-3, 28), spot(72, 94), {0.031f, 0.016f, -2}), 0.09f, 0.015f, 0.15f});
}

// Two slim locks in front of the ears, which curve in towards the chin.
void add_face_frame(Hairdo& hair, float end) {
  const Points fall = {around(67, glm::mix(1.36f, end, 0.5f), 0.226f), around(61, end, 0.204f)};
  hair.add_pair({combed(spot(35, 30), spot(67, 90), {0.026f, 0.022f, 3}, fall), 0.05f, 0.013f, 0.16f, 0.45f, 14});
}

// Combs the hair from a parting down the middle to a tie on each side.
void gather_in_two(Hairdo& hair, vec3 tie) {
  for (int i = 0; i < 9; ++i) {
    const vec3 root = turn(0, 0, 1) * spot(0, 36 - 21.f * i);
    hair.add_pair({combed(root, tie, {i % 2 ? 0.023f : 0.02f, 0.012f}), 0.1f, 0.013f, 0.14f, 0.8f, 8});
  }
}

}  // namespace

Mesh long_waves() {
  Hairdo hair;
  const auto fall = [](float azimuth, float inset, float length, float phase) {
    // The sides pass behind the ears and the shoulders.
    const float side = std::sin(glm::radians(azimuth)), flank = side * side;
    Points points;
    for (int i = 1; i <= 6; ++i) {
      const float t = i / 6.f, wave = std::sin(t * 8.2f + phase) * ease(0, 0.5f, t);
      vec3 point = around(azimuth + 3.5f * wave * (azimuth > 180 ? -1 : 1), 1.36f - length * t,
                          0.243f - inset - 0.016f * wave - 0.035f * t * t * (1 - flank));
      point.z = glm::mix(point.z, 0.62f * point.z - 0.065f, ease(0.1f, 0.9f, t));
      points.push_back(point);
    }
    return points;
  };
  hair.add_lining(106, [&](float azimuth) {
    Points points = fall(azimuth, 0.014f, 0.42f, 0);
    points.insert(points.begin(), scalp(azimuth, 86, 0.008f));
    return points;
  });
  for (const float side : {1, -1}) {
    for (int i = 0; i < 7; ++i) {
      const float azimuth = 180 - side * (75 - 11.6f * i), inset = i % 2 ? 0.005f : 0;
      const float length = 0.47f + 0.01f * i - 0.035f * (i % 2);
      const vec3 root = parting(0.36f + 0.11f * i, 18 - 2 * side);
      hair.add({combed(root, spot(azimuth, 88), {0.034f - inset, {}, i ? 0 : -7 * side},
                       fall(azimuth, inset, length, 0.3f * (i % 3))),
                0.092f, 0.018f, 0.16f, 0.6f, 22});
    }
    // Over the temple, and tucked behind the ear.
    hair.add({combed(parting(0.26f, 18 - 2 * side), spot(104 * side, 100), {0.032f, 0.022f, -13 * side}), 0.095f,
              0.016f, 0.08f});
  }
  add_swept_fringe(hair);
  add_face_frame(hair, 1.17f);
  return hair.finish(0.98f, true);
}

Mesh bob() {
  Hairdo hair;
  const auto fall = [](float azimuth, float inset) -> Points {
    const float forward = azimuth > 180 ? 1 : -1;
    return {around(azimuth, 1.29f, 0.258f - inset), around(azimuth + forward, 1.215f, 0.247f - inset),
            around(azimuth + 3 * forward, 1.165f, 0.213f - inset),
            around(azimuth + 6 * forward, 1.145f, 0.165f - inset)};
  };
  hair.add_lining(74, [&](float azimuth) {
    Points points = fall(azimuth, 0.012f);
    points.back() = glm::mix(points[2], points[3], 0.3f);
    points.insert(points.begin(), scalp(azimuth, 84, 0.01f));
    return points;
  });
  for (int i = 0; i < 9; ++i) {
    const float azimuth = 69 + 13.1f * i, inset = i % 2 ? 0.004f : 0;
    hair.add_pair({combed(parting(0.36f + 0.075f * i, -2), spot(azimuth, 88), {0.031f - inset, 0.04f - inset},
                          fall(azimuth, inset)),
                   0.092f, 0.016f, 0.09f, 0.5f, 17});
  }
  add_bangs(hair);
  return hair.finish(1.17f, true);
}

Mesh twin_tails() {
  Hairdo hair;
  const vec3 tie = spot(108, 92), base = scalp(tie, 0.03f);
  gather_in_two(hair, tie);
  const Points tail = {scalp(tie, 0.01f),      {0.295f, 1.345f, -0.095f}, {0.34f, 1.25f, -0.1f},
                       {0.325f, 1.14f, -0.1f}, {0.3f, 1.04f, -0.1f},      {0.335f, 0.94f, -0.09f}};
  for (const float side : {1, -1}) {
    hair.add_tail(side > 0 ? tail : mirrored(tail), 0.064f, 110 * side);
    hair.add_tie(base * vec3(side, 1, 1), tie * vec3(side, 1, 1), 0.034f, rgb(0xff7aa2));
  }
  add_bangs(hair);
  add_face_frame(hair, 1.22f);
  return hair.finish(1.02f, true);
}

Mesh ponytail() {
  Hairdo hair;
  const vec3 tie = spot(180, 101);
  hair.add({combed(spot(0, 40), tie, {0.024f, 0.014f}), 0.11f, 0.014f, 0.14f, 0.8f, 14});
  for (const float azimuth : {30, 55, 72, 92, 108, 126, 150, 172}) {
    const vec3 root = spot(azimuth, hairline(azimuth) - (azimuth < 100 ? 14 : 3));
    hair.add_pair({combed(root, tie, {0.022f, 0.014f}), 0.1f, 0.013f, 0.13f, 0.7f});
  }
  hair.add_tail({scalp(tie, 0.01f),
                 {0.005f, 1.3f, -0.305f},
                 {0.03f, 1.2f, -0.34f},
                 {0.06f, 1.08f, -0.3f},
                 {0.075f, 0.97f, -0.245f},
                 {0.13f, 0.86f, -0.25f}},
                0.08f, 80);
  hair.add_tie(scalp(tie, 0.032f), tie, 0.038f, rgb(0xffc94d));
  add_swept_fringe(hair);
  add_face_frame(hair, 1.21f);
  return hair.finish(0.98f, true);
}

Mesh low_buns() {
  Hairdo hair;
  const vec3 tie = spot(116, 120);
  gather_in_two(hair, tie);
  for (const vec3 side : {vec3(1), vec3(-1, 1, 1)}) {
    hair.add_bun(scalp(tie * side, 0.075f), tie * side, 0.078f);
    hair.add_tie(scalp(tie * side, 0.024f), tie * side, 0.048f, rgb(0xf2545b));
  }
  add_curtain_fringe(hair);
  add_face_frame(hair, 1.24f);
  return hair.finish(1.2f, false);
}

Mesh braids() {
  Hairdo hair;
  const vec3 tie = spot(116, 124), end(0.15f, 0.95f, 0.105f);
  gather_in_two(hair, tie);
  const Points braid = {
      scalp(116, 116, 0.008f), {0.195f, 1.17f, -0.035f}, {0.18f, 1.085f, 0.04f}, {0.16f, 1.02f, 0.088f}, end};
  const Points tuft = {end, end + vec3(0, -0.05f, 0.006f), end + vec3(0.012f, -0.115f, 0.012f)};
  for (const float side : {1, -1}) {
    hair.add_braid(side > 0 ? braid : mirrored(braid), 0.043f, 12);
    hair.add_tail(side > 0 ? tuft : mirrored(tuft), 0.04f, 0);
    hair.add_tie(end * vec3(side, 1, 1), {0, 1, 0}, 0.019f, rgb(0x4fc9b8));
  }
  add_curtain_fringe(hair);
  return hair.finish(0.98f, true);
}

}  // namespace Content
