/*
 * Builds each female hairstyle by adding locks, tails, buns and ties to a Hairdo and then
 * finishing it into a mesh. Locks are combed from a root direction to an end direction on the
 * head, and may go on through free points in the figure's space. Directions come from
 * spot(azimuth, angle) in degrees: azimuth 0 is the front, positive is the figure's left and 180
 * the back, while the second angle grows from the top of the head downwards. Fringes, face locks
 * and the gathering towards two ties are shared helpers.
 */
#include "hair/hairdo.h"
#include "hair/styles.h"

namespace Content {
namespace {

// A spot on a parting that runs from the brow (0) to the crown (1), `side` degrees to the left of the middle.
vec3 parting(float t, float side = 0) { return turn(0, 0, -side * (1 - 0.7f * t)) * spot(0, glm::mix(52.f, -32.f, t)); }

// Even bangs that end just above the brows.
void add_bangs(Hairdo& hair) {
  for (int i = -3; i <= 3; ++i) {
    // The ends drop towards the temples: 81 degrees in the middle, 92.25 for the outermost locks.
    const float end = 81 + 1.25f * i * i;
    // Odd locks are narrower and lie lower than their neighbours, so that overlapping locks don't
    // share one surface. For negative odd `i` the remainder is -1, which still counts as true.
    hair.add({.path = combed(spot(16 * i, 8), spot(15.f * i, end), {i % 2 ? 0.032f : 0.037f, 0.008f, 1.5f * i}),
              .width = i % 2 ? 0.074f : 0.086f,
              .thickness = 0.013f,
              .tip = 0.065f,
              .root = 0.3f,
              .rows = 14});
  }
}

// A fringe that is parted on the left and swept across the forehead.
void add_swept_fringe(Hairdo& hair) {
  // Four locks sweep to the right, each reaching further than the last, and two fall to the left.
  // All start at 22 to 31 degrees, near the left-hand parting that long_waves uses, so moving one
  // means moving the other.
  hair.add({combed(spot(27, 52), spot(-9, 82), {0.02f, 0.007f, 7}), 0.045f, 0.011f, 0.13f, 0.6f});
  hair.add({combed(spot(27, 48), spot(-38, 85), {0.03f, 0.009f, 8}), 0.08f, 0.015f, 0.19f, 0.5f, 14});
  hair.add({combed(spot(28, 42), spot(-64, 98), {0.039f, 0.012f, 3}), 0.105f, 0.018f, 0.22f, 0.5f, 16});
  hair.add({combed(spot(31, 32), spot(-80, 98), {0.042f, 0.024f, 0}), 0.11f, 0.019f, 0.17f, 0.6f, 16});
  hair.add({combed(spot(23, 50), spot(56, 92), {0.026f, 0.008f, 0}), 0.06f, 0.014f, 0.15f, 0.6f});
  hair.add({combed(spot(22, 38), spot(78, 97), {0.038f, 0.022f, 0}), 0.1f, 0.018f, 0.15f, 0.6f});
}

// A fringe that opens in the middle.
void add_curtain_fringe(Hairdo& hair) {
  // The roots lie 2 or 3 degrees past the middle, so each lock and its mirror image cross and
  // leave no gap at the parting.
  hair.add_pair({combed(spot(-2, 51), spot(30, 83), {0.024f, 0.007f, -4}), 0.05f, 0.012f, 0.13f, 0.6f});
  hair.add_pair({combed(spot(-2, 44), spot(57, 94), {0.034f, 0.01f, -2}), 0.085f, 0.016f, 0.19f, 0.6f, 14});
  hair.add_pair({combed(spot(-3, 30), spot(78, 96), {0.037f, 0.018f, -2}), 0.1f, 0.016f, 0.17f, 0.6f, 14});
}

// Two slim locks in front of the ears, which curve in towards the chin.
void add_face_frame(Hairdo& hair, float end) {
  // The lower a lock ends, the closer its tip comes to the axis: radius 0.191 for an end at 1.21,
  // but 0.202 at 1.24. The azimuth goes from 67 over 63 to 54, which brings the tip forward.
  const Points fall = {around(63, glm::mix(1.36f, end, 0.5f), 0.211f), around(54, end, 0.18f + 0.36f * (end - 1.18f))};
  hair.add_pair({combed(spot(48, 48), spot(67, 90), {0.026f, 0.016f, 2}, fall), 0.054f, 0.012f, 0.17f, 0.6f, 14});
}

// Combs the hair from a parting down the middle to a tie on each side.
void gather_in_two(Hairdo& hair, vec3 tie) {
  for (int i = 0; i < 8; ++i) {
    // The roots run from 16 degrees in front of the top to 134.5 behind it, down to the nape. The
    // tilt of one degree puts them just across the parting, so the mirrored locks overlap.
    const vec3 root = turn(0, 0, 1) * spot(0, 16 - 21.5f * i);
    // Sinks from 0.034 at the front to 0.009 at the nape, with odd locks 0.003 lower to keep
    // neighbours apart.
    const float lift = glm::mix(0.034f, 0.012f, i / 7.f) - 0.003f * (i % 2);
    hair.add_pair({combed(root, tie, {lift, 0.012f}), 0.125f - 0.006f * i, 0.011f, 0.13f, 0.9f, 11});
  }
}

}  // namespace

Mesh long_waves() {
  Hairdo hair;
  const auto fall = [](float azimuth, float inset, float length, float phase) {
    // `flank` is 0 at the very back and 1 straight to the side, so only the sides get the extra
    // outward swing.
    const float side = std::sin(glm::radians(azimuth)), flank = side * side;
    Points points;
    for (int i = 1; i <= 12; ++i) {
      // The wave fades in over the first 60% of the length, so a lock leaves the head without a
      // kink.
      const float t = i / 12.f, wave = std::sin(t * 9.4f + phase) * ease(0, 0.6f, t);
      vec3 point = around(azimuth + 5 * wave * (azimuth > 180 ? -1 : 1), 1.36f - length * t,
                          0.247f - inset - 0.015f * wave + 0.03f * flank * std::sin(t * 2.6f) - 0.045f * t * t * t);
      // The sides pass behind the shoulders.
      point.z = glm::mix(point.z, 0.66f * point.z - 0.06f, ease(0.1f, 0.9f, t));
      points.push_back(point);
    }
    return points;
  };
  hair.add_lining(103, [&](float azimuth) {
    // Folds the azimuth into an angle from the front, so 250 counts as 110. Behind the ears the
    // lining sinks from an inset of 0.014 to 0.046, well below the locks.
    const float middle = ease(103, 117, 180 - std::abs(azimuth - 180));
    Points points = fall(azimuth, 0.014f + 0.032f * middle, 0.42f + 0.08f * bell(azimuth - 180, 42), 0.1f);
    // Ends the lining at 11/12 of its length, so that its hem stays above the tips of the locks.
    points.pop_back();
    return points;
  });
  for (const float side : {1, -1}) {
    for (int i = 0; i < 6; ++i) {
      // Six locks a side, from azimuth 107 to 174 on the left and from 253 to 186 on the right.
      const float azimuth = 180 - side * (73 - 13.4f * i), inset = i % 2 ? 0.005f : 0;
      const float length = 0.43f + 0.016f * i - 0.02f * (i % 2);
      // The parting is 18 degrees to the left, so the sides can't be mirrored. Left locks start at
      // 16 and right ones at 20, each 2 degrees beyond the parting, to cover it.
      const vec3 root = parting(0.42f + 0.12f * i, 18 - 2 * side);
      hair.add({combed(root, spot(azimuth, 88), {0.04f - inset, {}, i ? 0 : -7 * side},
                       fall(azimuth, inset, length, 0.06f * i)),
                0.108f, 0.024f, 0.15f, 0.65f, 31});
    }
    // Over the temple, and tucked behind the ear.
    hair.add({combed(parting(0.32f, 18 - 2 * side), spot(106 * side, 104), {0.04f, 0.034f, -11 * side}), 0.1f, 0.019f,
              0.1f, 0.7f, 14});
  }
  add_swept_fringe(hair);
  add_face_frame(hair, 1.21f);
  return hair.finish(0.98f, true);
}

Mesh bob() {
  Hairdo hair;
  const auto fall = [](float azimuth, float inset) -> Points {
    // Azimuths grow towards the back on the left and towards the front on the right, so the sign
    // makes the ends turn forward on both sides.
    const float forward = azimuth > 180 ? 1 : -1;
    return {around(azimuth, 1.29f, 0.258f - inset), around(azimuth + forward, 1.215f, 0.247f - inset),
            around(azimuth + 3 * forward, 1.165f, 0.213f - inset),
            around(azimuth + 6 * forward, 1.145f, 0.165f - inset)};
  };
  hair.add_lining(70, [&](float azimuth) {
    Points points = fall(azimuth, 0.016f);
    // Stops the lining 30% of the way from the third point to the last, at height 1.159, so it
    // doesn't show below locks that end at 1.145.
    points.back() = glm::mix(points[2], points[3], 0.3f);
    points.insert(points.begin(), scalp(azimuth, 84, 0.01f));
    return points;
  });
  for (int i = 0; i < 9; ++i) {
    const float azimuth = 69 + 13.1f * i, inset = i % 2 ? 0.004f : 0;
    hair.add_pair({combed(parting(0.36f + 0.075f * i, -2), spot(azimuth, 88), {0.037f - inset, 0.044f - inset},
                          fall(azimuth, inset)),
                   0.092f, 0.016f, 0.09f, 0.5f, 17});
  }
  add_bangs(hair);
  return hair.finish(1.17f, true);
}

Mesh twin_tails() {
  Hairdo hair(0.02f, 0.95f);
  const vec3 tie = spot(108, 92), base = scalp(tie, 0.03f);
  gather_in_two(hair, tie);
  // Starts at 0.01 from the scalp, beneath the tie at 0.03, which hides where the tail begins.
  const Points tail = {scalp(tie, 0.01f),      {0.295f, 1.345f, -0.095f}, {0.34f, 1.25f, -0.1f},
                       {0.325f, 1.14f, -0.1f}, {0.3f, 1.04f, -0.1f},      {0.335f, 0.94f, -0.09f}};
  for (const float side : {1, -1}) {
    hair.add_tail(side > 0 ? tail : mirrored(tail), 0.068f, 110 * side, 14);
    hair.add_tie(base * vec3(side, 1, 1), tie * vec3(side, 1, 1), 0.034f, rgb(0xff7aa2));
  }
  add_bangs(hair);
  add_face_frame(hair, 1.22f);
  return hair.finish(1.02f, true);
}

Mesh ponytail() {
  Hairdo hair(0.03f, 0.95f);
  const vec3 tie = spot(180, 101);
  hair.add({combed(spot(0, 34), tie, {0.036f, 0.014f}), 0.12f, 0.014f, 0.14f, 0.9f, 16});
  // The loop variable is a float although the list holds integers, which keeps azimuth / 7000
  // below from becoming an integer division that yields 0. The term lowers the locks from about
  // 0.031 at the temple to 0.011 at the back.
  for (const float azimuth : {32, 56, 76, 94, 110, 128, 150, 172}) {
    const vec3 root = spot(azimuth, hairline(azimuth) - (azimuth < 90 ? 22 : 4));
    hair.add_pair(
        {combed(root, tie, {0.036f - azimuth / 7000, 0.014f}), azimuth < 90 ? 0.14f : 0.09f, 0.011f, 0.13f, 0.35f, 11});
  }
  // Not mirrored: it drops behind the head and drifts to the left, from x = 0.005 to 0.22.
  hair.add_tail({scalp(tie, 0.01f),
                 {0.005f, 1.3f, -0.295f},
                 {0.04f, 1.2f, -0.325f},
                 {0.1f, 1.09f, -0.28f},
                 {0.14f, 0.99f, -0.225f},
                 {0.22f, 0.9f, -0.21f}},
                0.085f, 80, 16);
  hair.add_tie(scalp(tie, 0.032f), tie, 0.038f, rgb(0xffc94d));
  add_swept_fringe(hair);
  add_face_frame(hair, 1.21f);
  return hair.finish(0.98f, true);
}

Mesh low_buns() {
  Hairdo hair(0.02f, 0.95f);
  const vec3 tie = spot(116, 120);
  gather_in_two(hair, tie);
  for (const vec3& side : {vec3(1), vec3(-1, 1, 1)}) {
    // The same factor mirrors both the direction and the point made from it, so bun and tie stay
    // in line on either side.
    hair.add_bun(scalp(tie * side, 0.075f), tie * side, 0.078f);
    hair.add_tie(scalp(tie * side, 0.024f), tie * side, 0.048f, rgb(0xf2545b));
  }
  add_curtain_fringe(hair);
  add_face_frame(hair, 1.24f);
  return hair.finish(1.2f, false);
}

Mesh braids() {
  Hairdo hair(0.02f, 0.95f);
  const vec3 tie = spot(116, 124), end(0.15f, 0.95f, 0.105f);
  gather_in_two(hair, tie);
  const Points braid = {
      scalp(116, 116, 0.008f), {0.195f, 1.17f, -0.035f}, {0.18f, 1.085f, 0.04f}, {0.16f, 1.02f, 0.088f}, end};
  // Begins at the point where the braid ends; the tie is put there too and covers the joint.
  const Points tuft = {end, end + vec3(0, -0.05f, 0.006f), end + vec3(0.012f, -0.115f, 0.012f)};
  for (const float side : {1, -1}) {
    hair.add_braid(side > 0 ? braid : mirrored(braid), 0.05f, 10);
    hair.add_tail(side > 0 ? tuft : mirrored(tuft), 0.042f, 0, 6);
    hair.add_tie(end * vec3(side, 1, 1), {0, 1, 0}, 0.019f, rgb(0x4fc9b8));
  }
  add_curtain_fringe(hair);
  return hair.finish(0.98f, true);
}

}  // namespace Content
