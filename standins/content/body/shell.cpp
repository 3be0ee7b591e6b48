/*
 * Builds the coarse cage of a body or garment for one half of the figure, from the middle plane to
 * the left side. Rows of corners go down the trunk from the top edge and are joined by quads,
 * leaving a hole at the shoulder from which the arm grows. Below the crotch the last trunk row,
 * closed by one more corner, carries on as the left leg. Corners get their joint weights as they
 * are added, and the loops left open at the ends become the shell's borders.
 */
#include "body/shell.h"

namespace Content {
namespace {

using Loop = Cage::Loop;

constexpr float shoulder_row = 1.018f, crotch_row = 0.61f;
constexpr float trunk_rows[] = {1.12f, 1.065f, 1.04f, shoulder_row, 0.965f, 0.905f, 0.85f, 0.78f, 0.72f, 0.66f};
constexpr float leg_rows[] = {0.545f, 0.47f, 0.39f, 0.345f, 0.3f, 0.25f, 0.18f, 0.12f, 0.08f, 0.055f};
constexpr float arm_rows[] = {0.075f, 0.155f, 0.185f, 0.215f, 0.29f};

// Subdivision shrinks a ring of 12 or of 8 corners by these factors.
constexpr float trunk_shrink = 0.966f, limb_shrink = 0.925f;

// The standard rows that lie well between two ends, and then the second end.
template <size_t count>
std::vector<float> rows_between(const float (&rows)[count], float from, float to) {
  std::vector<float> result;
  for (const float row : rows) {
    // A row closer than 0.012 to an end would make a sliver, so it is dropped. From 1.058 to 0.74
    // the trunk keeps 1.04 down to 0.78 and then gets 0.74. The first end is not in the result;
    // the caller has made that loop already.
    if (row > std::min(from, to) + 0.012f && row < std::max(from, to) - 0.012f) result.push_back(row);
  }
  result.push_back(to);
  return result;
}

// Makes up in advance for what subdivision takes away: 0.1 from the middle becomes 0.1035, which
// shrinks back to 0.1. Heights stay as they are.
vec3 widened(vec3 point, vec3 middle, float shrink) { return middle + (point - middle) / vec3(shrink, 1, shrink); }

Loop trunk_row(Cage& cage, const Column& trunk, const Cut& cut, float height) {
  Loop row;
  for (int i = 0; i <= 6; ++i) {
    const float angle = pi * i / 6;
    // The dip is strongest at the front and fades out down to 0.88, so the rows below the neckline
    // give way with it and do not cross.
    const float y = height - cut.neckline * bell(angle, 0.95f) * ease(0.88f, cut.top, height);
    const vec3 point = widened(trunk.at(y, angle, cut.room(y)), trunk.middle(y), trunk_shrink);
    const float on_shoulder = ease(0.04f, 0.11f, point.x) * ease(0.86f, 0.98f, y);
    const float on_arm = i >= 2 && i <= 4 ? bell(y - 0.985f, 0.06f) * ease(0.07f, 0.12f, point.x) * 0.3f : 0;
    row.push_back(
        cage.add(point, blend(blend(trunk_weights(point), {{"shoulder_l"}}, on_shoulder), {{"arm_l"}}, on_arm)));
  }
  return row;
}

// Loops around the arm start on its upper side and go over the back.
Loop add_arm(Cage& cage, const Physique& body, const Cut& cut, const Loop& hole) {
  // Corner 0 is on top and corner 2 at the back, the same order in which the armhole is passed in.
  // Bridging in another order would twist the sleeve.
  const auto around = [](int i) { return arm_over * std::cos(i * tau / 8) - vec3(0, 0, std::sin(i * tau / 8)); };
  const auto point = [&](float along, int i) {
    const float radius = (body.arm(along) + cut.sleeve_room(along)) / limb_shrink;
    return joint("arm_l").position + arm_along * along + around(i) * radius;
  };
  Loop last;
  for (int i = 0; i < 8; ++i) {
    // The ball of the shoulder on the upper side, fading into the armpit below.
    const float upper = ease(-0.9f, 0.9f, std::cos(i * tau / 8));
    const vec3 between = glm::mix(cage[hole[i]].position, point(arm_rows[0], i), 0.5f);
    last.push_back(cage.add(glm::mix(between, point(0.004f, i) + around(i) * 0.002f, upper),
                            blend(cage[hole[i]].weights, {{"arm_l"}}, 0.55f)));
  }
  cage.bridge(hole, last);
  for (const float along : rows_between(arm_rows, 0, cut.sleeve)) {
    Loop ring;
    for (int i = 0; i < 8; ++i) ring.push_back(cage.add(point(along, i), arm_weights(along)));
    last = cage.bridge(last, ring);
  }
  return last;
}

Loop add_leg(Cage& cage, const Physique& body, const Cut& cut, Loop last) {
  const vec3 crotch(0, 0.578f - cut.room(0.56f), -0.004f);
  // The seven corners of the half row become eight. This last one faces corner 7 of the leg rings,
  // which points straight inwards.
  last.push_back(cage.add(crotch, trunk_weights(crotch)));
  for (const float y : rows_between(leg_rows, crotch_row, cut.bottom)) {
    Loop ring;
    for (int i = 0; i < 8; ++i) {
      vec3 point = widened(body.leg.at(y, (i - 1) * tau / 8, cut.room(y)), body.leg.middle(y), limb_shrink);
      // The legs stay apart: a garment's is pressed flat a little further in than the skin.
      point.x = std::max(point.x, cut.room(y) > 0 ? 0.0015f : 0.009f);
      ring.push_back(cage.add(point, leg_weights(y)));
    }
    last = cage.bridge(last, ring);
  }
  return last;
}

}  // namespace

Shell::Shell(Sex sex, const Cut& cut) {
  const Physique& body = physique(sex);
  std::vector<Loop> rows{top = trunk_row(cage, body.trunk, cut, cut.top)};
  size_t shoulder = 0;
  for (const float y : rows_between(trunk_rows, cut.top, std::max(cut.bottom, crotch_row))) {
    // An exact comparison works because the row is a copy of the same constant. Index 0 is the top
    // edge, so 0 can stand for no arms.
    if (y == shoulder_row) shoulder = rows.size();
    rows.push_back(trunk_row(cage, body.trunk, cut, y));
  }
  for (size_t row = 0; row + 1 < rows.size(); ++row) {
    for (size_t i = 0; i < 6; ++i) {
      const bool in_armhole = shoulder && (row == shoulder || row == shoulder + 1) && (i == 2 || i == 3);
      if (!in_armhole) cage.quad(rows[row], rows[row + 1], i);
    }
  }
  if (shoulder) {
    // Leaving out four quads opens a hole with eight corners, listed from the top over the back.
    // Two rows must follow the shoulder row, so a cut with arms has to reach well below it.
    const Loop &a = rows[shoulder], &b = rows[shoulder + 1], &c = rows[shoulder + 2];
    cuff = add_arm(cage, body, cut, {a[3], a[4], b[4], c[4], c[3], c[2], b[2], a[2]});
  }
  bottom = cut.bottom < crotch_row ? add_leg(cage, body, cut, rows.back()) : rows.back();
}

}  // namespace Content
