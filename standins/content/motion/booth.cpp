// The photo booth's motions. A picture may be taken of any frame, so each is a pose that only sways.

#include "face/eye_clips.h"
#include "kit/workshop.h"
#include "motion/gestures.h"
#include "motion/performance.h"

namespace Content {
namespace {

using namespace Arms;

// Both avatars of a pair stand on the same spot until their clips move them apart.
constexpr vec3 left_place(-0.29f, 0, 0);

Performance swaying(const Pose& pose, Pose other, float seconds = 3.2f) {
  other.head += vec3(1, 2, -3);
  return {{{0, pose}, {seconds / 2, other}, {seconds, pose}}, true};
}

Performance held(const Pose& pose) { return swaying(pose, pose); }

struct Motion {
  const char* name;
  Performance performance;  // of a pair, that of the avatar on the left; its partner is on its own left
};

std::vector<Motion> single_motions() {
  return {
      {"wave", swaying(leaning(down, wave_out), leaning(down, wave_in), 0.9f)},
      {"victory", held(leaning(on_hip, by_cheek, {0, -4, 11}))},
      {"hooray", held(skipping(high, high))},
      {"thumbs_up", held(mirrored(leaning(on_hip, approving)))},
      {"strong", held(astride(flexed, flexed, {-4, 0, 0}, 0.008f))},
      {"bashful",
       held(
           {behind, behind, {5, -8, -9}, {3, 8, 3}, {0, 8, 0}, {0.012f, 0, 0}, {}, {{-0.01f, 0, -0.07f}, 35, -16}, 5})},
  };
}

// One who leans towards the partner stands further off, so that the heads do not meet.
Performance beside(const Pose& pose) { return held(at(left_place - vec3(pose.shift.x * 2.2f, 0, 0), pose)); }

Performance side_by_side() { return beside(leaning(down, on_hip, {0, 5, -3})); }

std::vector<Motion> pair_motions() {
  const Arm holding = reach({0.255f, 0.665f, 0.03f}, {0, 0, -1}, {0.35f, -1, 0.1f}, {1, 0.3f, 0}, Hands::loose);
  const Arm slapping = reach({0.27f, 1.02f, 0.24f}, {0.3f, -1, 0}, {0.05f, 1, 0.3f}, {1, 0, 0}, Hands::open);
  return {
      {"pair_hands", beside({holding, wave_out, {0, 8, -4}})},
      {"pair_high_five", beside(astride(slapping, on_hip, {-2, 12, 3}))},
      {"pair_victory", beside(leaning(behind, by_cheek, {0, 4, 1}))},
      {"pair_ta_da", beside(skipping(flared, high))},
  };
}

void write_motion(const Path& file, const Performance& performance) {
  const std::string name = file.filename();
  Bundle bundle;
  const Json scenario = {{"type", "PhotoPoseScenario"}, {"bodyAnimClip", bundle.add_clip(performance.body_clip(name))}};
  bundle.list_template(name, bundle.add({.name = name, .components = {scenario}}));
  bundle.write(file);
}

void write_defaults(const Path& file) {
  Bundle bundle;
  bundle.list_clip("left_pose", bundle.add_clip(side_by_side().body_clip("left_pose")));
  bundle.list_clip("right_pose", bundle.add_clip(side_by_side().mirrored().body_clip("right_pose")));
  bundle.list_clip("eyes", bundle.add_clip(eye_clip("eyes", 7, true)));
  bundle.write(file);
}

}  // namespace

void plan_booth(Workshop& workshop) {
  workshop.add("packaged/scenarios/booth.glb", write_defaults);
  for (const Motion& motion : single_motions()) {
    workshop.add(Path("motions") / motion.name, [motion](const Path& file) { write_motion(file, motion.performance); });
  }
  for (const Motion& motion : pair_motions()) {
    workshop.add(Path("motions") / motion.name, [motion](const Path& folder) {
      write_motion(folder / (std::string("l_") + motion.name), motion.performance);
      write_motion(folder / (std::string("r_") + motion.name), motion.performance.mirrored());
    });
  }
}

}  // namespace Content
