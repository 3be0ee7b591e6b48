/*
 * Builds the figure's joints once and looks them up by name. Only the middle and the left side are
 * written out; the right side is derived from the left through twin(). Parents are listed before
 * their children throughout. Names matter beyond lookup, since a side joint needs its "_l" set off
 * by underscores to be mirrored.
 */
#include "kit/skeleton.h"

#include <stdexcept>

#include "kit/mesh.h"

namespace Content {
namespace {

void add_hair_chain(std::vector<Joint>& joints, const std::string& prefix, vec3 from, vec3 to) {
  for (int i = 0; i < 4; ++i) {
    // The first joint hangs from the head and alone has the last flag set; each other one hangs
    // from the joint before it. For "hair_back_" the heights are 1.33, 1.18, 1.03 and 0.88.
    joints.push_back({prefix + std::to_string(i), i ? joints.back().name : "head", glm::mix(from, to, i / 3.f), !i});
  }
}

std::vector<Joint> left_side() {
  const vec3 shoulder(0.118f, 0.982f, -0.01f), wrist = shoulder + arm_along * 0.355f;
  std::vector<Joint> joints = {
      {"shoulder_l", "chest", {0.03f, 1.0f, -0.01f}},
      {"arm_l", "shoulder_l", shoulder},
      {"forearm_l", "arm_l", shoulder + arm_along * 0.185f},
      {"hand_l", "forearm_l", wrist},
      {"thigh_l", "hips", {0.066f, 0.615f, 0}},
      {"shin_l", "thigh_l", {0.07f, 0.345f, 0.004f}},
      {"foot_l", "shin_l", {0.074f, 0.095f, -0.008f}},
  };
  // Along the arm, over the hand and towards the thumb, from the wrist.
  const auto digit = [&](const std::string& name, vec3 root, vec3 middle) {
    // The columns are the hand's axes, so the offsets below follow the arm's direction. Both
    // joints of a digit are measured from the wrist, not from each other.
    const glm::mat3 hand(arm_along, arm_over, vec3(0, 0, 1));
    joints.push_back({name + "_l_0", "hand_l", wrist + hand * root});
    joints.push_back({name + "_l_1", name + "_l_0", wrist + hand * middle});
  };
  digit("thumb", {0.022f, -0.004f, 0.018f}, {0.05f, -0.011f, 0.052f});
  digit("index", {0.069f, 0, 0.029f}, {0.1f, 0, 0.033f});
  digit("middle", {0.072f, 0, 0.0097f}, {0.106f, 0, 0.011f});
  digit("ring", {0.07f, 0, -0.0097f}, {0.102f, 0, -0.0115f});
  digit("little", {0.064f, 0, -0.029f}, {0.09f, 0, -0.034f});
  add_hair_chain(joints, "hair_l_", {0.22f, 1.33f, -0.03f}, {0.21f, 0.95f, -0.03f});
  return joints;
}

std::vector<Joint> build_skeleton() {
  std::vector<Joint> joints = {
      {"hips", "", {0, 0.66f, 0}},           {"spine", "hips", {0, 0.76f, 0}}, {"chest", "spine", {0, 0.87f, 0}},
      {"neck", "chest", {0, 1.05f, -0.01f}}, {"head", "neck", {0, 1.15f, 0}},
  };
  add_hair_chain(joints, "hair_back_", {0, 1.33f, -0.21f}, {0, 0.88f, -0.19f});
  for (const Joint& left : left_side()) {
    joints.push_back(left);
    // thigh_l at x = 0.066 gives thigh_r at -0.066. Its parent, hips, has no side and is shared.
    joints.push_back({twin(left.name), twin(left.parent), left.position * vec3(-1, 1, 1), left.springs});
  }
  return joints;
}

}  // namespace

const std::vector<Joint>& skeleton() {
  // Built on the first call and kept until the program ends, so references to its joints stay
  // valid.
  static const std::vector<Joint> joints = build_skeleton();
  return joints;
}

const Joint& joint(const std::string& name) {
  const auto found = std::ranges::find(skeleton(), name, &Joint::name);
  // An unknown name throws, so callers need not check the result.
  if (found == skeleton().end()) throw std::runtime_error("no joint is named " + name);
  return *found;
}

}  // namespace Content
