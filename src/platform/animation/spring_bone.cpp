/*
 * Simulates the tips of a chain of joints in world space and turns each joint towards its tip.
 * `awake` records the rest pose, and `advance` then either settles the chain or spends the frame's
 * time in fixed steps. `pose` goes from the top down, as each joint builds on the bent matrix
 * above it.
 */
#include "platform/animation/spring_bone.h"

#include <algorithm>
#include <cmath>

namespace Zandory {
namespace {

constexpr double step_seconds = 1.0 / 60;
constexpr int most_steps_a_frame = 4;
/// A move of more than this many link lengths between two frames is a leap, not a movement.
constexpr double leap = 8;

glm::dvec3 at(const PreciseMat4& matrix, Vec3 point) { return matrix * glm::dvec4(point, 1); }

}  // namespace

void SpringBone::awake() {
  for (Ref<Object> joint = object(); joint->child(0); joint = joint->child(0)) {
    links_.push_back({joint, joint->transform.local_rotation, joint->child(0)->transform.local_position});
  }
}

void SpringBone::on_disable() {
  settled_ = false;
  for (const Link& link : links_) {
    if (link.joint) link.joint->transform.local_rotation = link.rest;
  }
}

void SpringBone::advance(float seconds) {
  if (links_.empty() || !std::ranges::all_of(links_, [](const Link& link) { return bool(link.joint); })) return;
  const PreciseMat4 parent = object().parent() ? object().parent()->transform.precise_matrix() : PreciseMat4(1);
  // The order matters: before the first settling there are no tips for `leapt` to compare.
  if (!std::exchange(settled_, true) || leapt(parent)) {
    unspent_ = 0;
    return pose(parent, Pass::settle);
  }

  unspent_ = std::min(unspent_ + seconds, most_steps_a_frame * step_seconds);
  // The small addend lets a sum that rounding left just short count as a whole step. At 144 frames
  // a second, the third frame brings 0.0208 s: one step, with 0.0042 s left over.
  const int steps = static_cast<int>(unspent_ / step_seconds + 1e-3);
  unspent_ -= steps * step_seconds;
  // The parent may have moved even so, and the joints must still be aimed at their tips.
  if (steps == 0) pose(parent, Pass::follow);
  for (int step = 0; step < steps; ++step) pose(parent, Pass::step);
}

void SpringBone::pose(const PreciseMat4& parent, Pass pass) {
  PreciseMat4 above = parent;
  for (Link& link : links_) {
    Transform& joint = link.joint->transform;
    joint.local_rotation = link.rest;
    const PreciseMat4 at_rest = above * PreciseMat4(joint.local_matrix());
    const glm::dvec3 rest_tip = at(at_rest, link.reach);

    if (pass == Pass::settle) link.tip = link.previous_tip = rest_tip;
    if (pass == Pass::step) {
      const glm::dvec3 speed =
          (link.tip - link.previous_tip) * (1.0 - damping) + (rest_tip - link.tip) * double{stiffness};
      link.previous_tip = link.tip;
      link.tip += speed;
    }

    // Aiming in the joint's own space is what makes the scale of the avatar irrelevant.
    const Vec3 aim(glm::inverse(at_rest) * glm::dvec4(link.tip, 1));
    const Vec3 axis = glm::cross(link.reach, aim);
    const float bend = glm::degrees(std::atan2(glm::length(axis), glm::dot(link.reach, aim)));
    // A matrix without an inverse, as from a scale of 0, gives no finite angle, and the joint
    // stays at rest.
    if (std::isfinite(bend)) joint.local_rotation = link.rest * angle_axis(std::min(bend, limit), axis);

    above = above * PreciseMat4(joint.local_matrix());
    // Puts the tip back at the link's length and within the limit, so the next step starts from
    // what is shown.
    link.tip = at(above, link.reach);
  }
}

bool SpringBone::leapt(const PreciseMat4& parent) const {
  const Link& first = links_.front();
  const PreciseMat4 joint = parent * PreciseMat4(first.joint->transform.local_matrix());
  const glm::dvec3 tip = at(joint, first.reach);
  // Negated so that a NaN counts as a leap and settles the chain.
  return !(glm::distance(tip, first.tip) <= leap * glm::distance(tip, at(joint, Vec3(0))));
}

}  // namespace Zandory
