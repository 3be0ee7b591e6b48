/*
 * Turns a pose, given as directions and offsets, into joint rotations. reach() works out an arm
 * from where its wrist should be, mix() blends poses before they are solved, and solve() lowers
 * the hips until both feet can reach, then solves the left side twice: as it is, and for the
 * mirrored pose to get the right side. Both arms and legs of a pose are therefore stored as if
 * they were left ones.
 */
#include "motion/pose.h"

#include "kit/mesh.h"
#include "kit/skeleton.h"

namespace Content {
namespace {

using Rotations = std::map<std::string, quat>;

constexpr vec3 forward(0, 0, 1), flip_x(-1, 1, 1);

quat euler(vec3 degrees) { return turn(degrees.x, degrees.y, degrees.z); }
quat about(vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }
quat swing(vec3 from, vec3 to) { return {glm::normalize(from), glm::normalize(to)}; }
// Mirroring left to right keeps a turn about x and reverses those about y and z: 30 degrees about
// y become -30.
quat mirrored(quat q) { return {q.w, q.x, -q.y, -q.z}; }
vec3 bone(const char* from, const char* to) { return joint(to).position - joint(from).position; }

// The first of two bones that span `line` and bend towards `pole`.
vec3 bend(vec3 line, float first, float second, vec3 pole) {
  // A line longer than both bones is cut to their sum, which gives a straight limb that falls
  // short. With bones of 0.2 and a line of 0.32 the joint lies 0.16 along it and 0.12 out. `pole`
  // must not be parallel to `line`, or there is no direction to bend in.
  const float length = std::min(glm::length(line), first + second);
  const vec3 along = glm::normalize(line), out = glm::normalize(pole - along * glm::dot(pole, along));
  const float ahead = (length * length + first * first - second * second) / (2 * length);
  return along * ahead + out * std::sqrt(std::max(first * first - ahead * ahead, 0.f));
}

// Upper arm, forearm and hand, each swung from the one before by the shortest way.
std::array<quat, 3> swings(const Arm& arm) {
  // These are orientations in the figure's space, not relative to the parent; solve_arm() makes
  // them relative.
  const quat upper = swing(arm_along, arm.upper), lower = swing(arm.upper, arm.lower) * upper;
  return {upper, lower, swing(arm.lower, arm.fingers) * lower};
}

void solve_hand(Rotations& out, const Hand& hand) {
  const vec3 thumb = glm::normalize(bone("thumb_l_0", "thumb_l_1"));
  out["thumb_l_0"] = about(arm_along, 58 * hand.curls[0]) * about(arm_over, 14 * hand.curls[0]);
  out["thumb_l_1"] = about(glm::cross(thumb, arm_along * 0.3f - arm_over * 0.8f - forward * 0.4f), 70 * hand.curls[0]);
  const std::string fingers[] = {"index", "middle", "ring", "little"};
  const float fan[] = {-14, -1, 6, 14}, gather[] = {6, 2, -3, -9};
  for (int i = 0; i < 4; ++i) {
    // Spreading fades as the finger curls, so a closed finger lies beside its neighbours. A full
    // curl turns the two joints by 88 and 105 degrees.
    const float curl = hand.curls[i + 1], fanned = hand.spread * (1 - curl);
    // With the ring finger closed, the middle finger has room to make a V.
    const float aside = i == 1 ? 14 * hand.curls[3] * fanned : 0;
    out[fingers[i] + "_l_0"] =
        about(-forward, 88 * curl) * about(arm_over, glm::mix(gather[i], fan[i], fanned) + aside);
    out[fingers[i] + "_l_1"] = about(-forward, 105 * curl);
  }
}

void solve_arm(Rotations& out, const Arm& arm, float shrug) {
  // The twist is shared along the arm, so that no joint is wrung; the shoulder goes along with the arm.
  const auto twisted = [&](float share) { return glm::angleAxis(arm.twist * share, arm_along); };
  const auto [upper, lower, hand] = swings(arm);
  // The shoulder rises with the upper arm, by 17 degrees from an arm that hangs to one that is
  // raised, on top of the shrug.
  const quat shoulder = turn(0, -16 * arm.upper.z, shrug - 3 + 17 * ease(-0.7f, 0.7f, arm.upper.y));
  // The orientations along the arm, each with its share of the twist, applied before the swing.
  // Multiplying by the inverse of the one before leaves the joint's own rotation. The trunk's
  // rotation is not taken off, so the arms go along with it.
  const quat chain[] = {shoulder, upper * twisted(arm.twist < 0 ? 0.3f : 0.1f), lower * twisted(0.64f),
                        hand * twisted(1)};
  out["shoulder_l"] = shoulder;
  out["arm_l"] = glm::inverse(chain[0]) * chain[1];
  out["forearm_l"] = glm::inverse(chain[1]) * chain[2];
  out["hand_l"] = glm::inverse(chain[2]) * chain[3];
  solve_hand(out, arm.hand);
}

// From the hip joint to the ankle. A foot that tips over rises on its toes.
vec3 leg_line(const Pose& pose) {
  // A positive tip raises the ankle, by about 0.085 at 65 degrees; a negative one leaves its
  // height alone.
  const float tip = glm::radians(pose.left_leg.tip);
  const vec3 ankle = joint("foot_l").position + pose.left_leg.step + vec3(0, std::max(tip, 0.f) * 0.075f, 0);
  return ankle - (joint("hips").position + pose.shift + euler(pose.hips) * bone("hips", "thigh_l"));
}

// How far the hips must sink for the straight leg to reach the ankle; negative if it reaches
// already. A leg of 0.5 with the foot 0.3 aside reaches 0.4 down, so an ankle 0.43 below the hip
// joint lacks 0.03. The step must stay shorter sideways than the leg, or the root fails.
float lacking_height(const Pose& pose) {
  const vec3 line = leg_line(pose);
  const float length = glm::length(bone("thigh_l", "foot_l"));
  return -line.y - std::sqrt(length * length - line.x * line.x - line.z * line.z);
}

void solve_leg(Rotations& out, const Pose& pose) {
  const vec3 thigh = bone("thigh_l", "shin_l"), shin = bone("shin_l", "foot_l"), line = leg_line(pose);
  // The knee points partly where the foot and the hips are turned, so neither joint takes the
  // whole turn.
  const quat heading = turn(0, pose.left_leg.turn * 0.7f + pose.hips.y * 0.5f, 0);
  const vec3 knee = bend(line, glm::length(thigh), glm::length(shin), heading * forward);
  const quat upper = swing(heading * thigh, knee) * heading, lower = swing(upper * shin, line - knee) * upper;
  out["thigh_l"] = glm::inverse(euler(pose.hips)) * upper;
  out["shin_l"] = glm::inverse(upper) * lower;
  // Taking off the shin's orientation sets the foot relative to the floor, so it stays flat
  // however the leg bends.
  out["foot_l"] = glm::inverse(lower) * turn(pose.left_leg.tip, pose.left_leg.turn + pose.hips.y * 0.4f, 0);
}

Rotations solve_left_side(const Pose& pose) {
  Rotations out;
  solve_arm(out, pose.left, pose.shrug);
  solve_leg(out, pose);
  return out;
}

Leg mix(const Leg& a, const Leg& b, float t) {
  // A foot is lifted on its way, never dragged.
  const vec3 lift(0, 0.25f * std::abs(std::sin(t * pi)) * glm::length((b.step - a.step) * vec3(1, 0, 1)), 0);
  return {glm::mix(a.step, b.step, t) + lift, glm::mix(a.tip, b.tip, t), glm::mix(a.turn, b.turn, t)};
}

}  // namespace

Arm reach(vec3 wrist, vec3 elbow, vec3 fingers, vec3 palm, const Hand& hand) {
  const vec3 line = wrist - joint("arm_l").position;
  const vec3 upper =
      bend(line, glm::length(bone("arm_l", "forearm_l")), glm::length(bone("forearm_l", "hand_l")), elbow);
  Arm arm{glm::normalize(upper), glm::normalize(line - upper), glm::normalize(fingers), 0, hand};
  // Takes the wanted back of the hand into the rest pose through the untwisted arm. The angle from
  // `arm_over` about `arm_along` is then the twist; a part along the fingers drops out, so the
  // palm need not be square to them.
  const vec3 back = glm::inverse(swings(arm)[2]) * -palm;
  // With the wrap below, twists lie between -1.3 and 0.7 pi: 0.9 pi becomes -1.1 pi. mix() blends
  // them as plain numbers, so this range decides which way round the hand turns.
  arm.twist = std::atan2(back.z, glm::dot(back, arm_over));
  // An arm turns much further outwards than inwards.
  if (arm.twist > 0.7f * pi) arm.twist -= tau;
  return arm;
}

Arm mix(const Arm& a, const Arm& b, float t) {
  // A direction that reverses passes in front of the figure.
  const auto arc = [&](vec3 from, vec3 to) {
    // The push is zero at both ends and for directions less than about 66 degrees apart. For
    // opposite ones the plain blend vanishes halfway, and the push leaves normalize() a direction
    // to work with.
    return glm::normalize(glm::mix(from, to, t) +
                          vec3(0.35f, 0, 1) * (t * (1 - t) * 3 * ease(0.4f, -1, glm::dot(from, to))));
  };
  Arm arm{arc(a.upper, b.upper), arc(a.lower, b.lower), arc(a.fingers, b.fingers), glm::mix(a.twist, b.twist, t)};
  for (int i = 0; i < 5; ++i) arm.hand.curls[i] = glm::mix(a.hand.curls[i], b.hand.curls[i], t);
  arm.hand.spread = glm::mix(a.hand.spread, b.hand.spread, t);
  return arm;
}

// Blends the description, not solved rotations, so solve() fits the legs to the feet anew for each
// moment between two keys.
Pose mix(const Pose& a, const Pose& b, float t) {
  return {mix(a.left, b.left, t),         mix(a.right, b.right, t),         glm::mix(a.head, b.head, t),
          glm::mix(a.chest, b.chest, t),  glm::mix(a.hips, b.hips, t),      glm::mix(a.shift, b.shift, t),
          mix(a.left_leg, b.left_leg, t), mix(a.right_leg, b.right_leg, t), glm::mix(a.shrug, b.shrug, t),
          glm::mix(a.place, b.place, t)};
}

Pose mirrored(Pose pose) {
  std::swap(pose.left, pose.right);
  std::swap(pose.left_leg, pose.right_leg);
  // Keeps the nod about x and reverses the other two. The arms and legs are swapped without a
  // flip, as both are stored as left ones.
  for (vec3* rotation : {&pose.head, &pose.chest, &pose.hips}) *rotation *= -flip_x;
  pose.shift *= flip_x;
  pose.place *= flip_x;
  return pose;
}

Posture solve(const Pose& pose) {
  Pose standing = pose;
  // Takes the leg that lacks more. The 0 means that the hips are lowered where needed but not
  // raised.
  standing.shift.y -= std::max({lacking_height(pose), lacking_height(mirrored(pose)), 0.f});
  // `place` is added to the hips alone, after the legs have been fitted, so it moves the feet
  // along with the body.
  Posture posture{joint("hips").position + standing.shift + pose.place, solve_left_side(standing)};
  for (const auto& [name, rotation] : solve_left_side(mirrored(standing)))
    posture.rotations[twin(name)] = mirrored(rotation);
  posture.rotations["hips"] = euler(pose.hips);
  // The bend is shared among joints to keep the curve soft: half each for spine and chest, and of
  // a nod of 10 degrees the neck takes 4 and the head 6.
  posture.rotations["spine"] = posture.rotations["chest"] = euler(pose.chest / 2.f);
  posture.rotations["neck"] = euler(pose.head * 0.4f);
  posture.rotations["head"] = euler(pose.head * 0.6f);
  return posture;
}

}  // namespace Content
