/*
 * Turns key poses into clips. For a moment in time the two keys around it are blended, breath, lag
 * and beat are laid on top, and solve() gives the joints' rotations, from which body_clip() makes
 * its curves. write_scenario() adds the face and the eyes and bundles the result.
 */
#include "motion/performance.h"

#include "face/eye_clips.h"
#include "kit/skeleton.h"

namespace Content {
namespace {

constexpr float breath_seconds = 3.2f;
// Most cameras look down on the figure, and a face seen from above looks stern.
constexpr float chin_up = 6;

// Needs at least two keys. The search stops at the last pair, so `i + 1` stays valid even at the
// very end. A loop wraps negative times as well, which pose_at() relies on when it looks back:
// -0.06 in a loop of 3.2 becomes 3.14.
Pose keyed(const Performance& performance, float time) {
  const auto& keys = performance.keys;
  if (performance.loop) time = glm::mod(time, performance.length());
  size_t i = 0;
  while (i + 2 < keys.size() && keys[i + 1].first < time) ++i;
  return mix(keys[i].second, keys[i + 1].second, ease(keys[i].first, keys[i + 1].first, time));
}

Pose pose_at(const Performance& performance, float time) {
  Pose pose = keyed(performance, time);
  // The heavy head and the hands trail behind what moves them.
  const Pose late = keyed(performance, time - 0.06f);
  pose.head = late.head - vec3(chin_up, 0, 0);
  pose.left.fingers = glm::mix(pose.left.fingers, late.left.fingers, 0.7f);
  pose.right.fingers = glm::mix(pose.right.fingers, late.right.fingers, 0.7f);

  // A whole number of breaths lets a loop close without a jump: 7 seconds get two, and a wave of
  // 0.9 seconds still gets one.
  const float breaths = std::max(1.f, std::round(performance.length() / breath_seconds));
  const float breath = std::sin(tau * breaths * time / performance.length());
  pose.chest.x -= 1.3f * breath;
  pose.head.x += 0.9f * breath;
  pose.shrug += 1.6f * breath;
  if (performance.beat > 0) {
    // The dip is deepest at time 0 and again on each beat, where the hips sink by 0.024. A loop
    // closes smoothly if its length is a multiple of the beat.
    const float dip = 0.5f + 0.5f * std::cos(tau * time / performance.beat);
    pose.shift.y -= 0.004f + 0.02f * dip;
    pose.head.x += 5 * dip - 3;
  }
  return pose;
}

}  // namespace

Performance Performance::mirrored() const {
  Performance result = *this;
  for (auto& [time, pose] : result.keys) pose = Content::mirrored(pose);
  return result;
}

// Every joint has its own curve, yet one solve() gives all joints at once, so postures are kept by
// time. References into the map stay valid as it grows, which the loop over the first posture's
// names needs.
Clip Performance::body_clip(const std::string& name) const {
  std::map<float, Posture> postures;
  const auto posture = [&](float time) -> const Posture& {
    const auto known = postures.find(time);
    return known != postures.end() ? known->second : postures[time] = solve(pose_at(*this, time));
  };
  Clip clip{name, length(), loop};
  clip.move("hips", [&](float time) { return posture(time).hips; });
  for (const auto& entry : posture(0).rotations) {
    clip.rotate(entry.first, [&](float time) { return posture(time).rotations.at(entry.first); });
  }
  return clip;
}

void write_scenario(const std::filesystem::path& file, const Performance& performance, Mouth mouth) {
  const std::string name = file.stem();
  const float length = performance.length();
  // A loop keeps a steady 0.8, since fading would show at its seam. Otherwise the mood rises from
  // 0.1 to 0.55 seconds and falls from 0.7 to 0.1 before the end.
  const auto strength = [&](float time) {
    return performance.loop ? 0.8f : ease(0.1f, 0.55f, time) * ease(length - 0.1f, length - 0.7f, time);
  };
  Clip body = performance.body_clip(name);
  if (mouth == Mouth::speaks) {
    add_weights(body, "head_mesh", {TRK_smile_l, TRK_smile_r},
                [&](float time) { return std::vector(2, 0.6f * strength(time)); });
  } else if (!performance.mood.empty()) {
    add_expression(body, performance.mood, strength);
  }

  Bundle bundle;
  const int root = bundle.list_template(name, bundle.add({name}));
  // Both slots get the same entry, so the stage and the clips are stored once and shared.
  const Json entry = {{"parent", bundle.add({"stage", root})},
                      {"bodyClip", bundle.list_clip(name, bundle.add_clip(std::move(body)))},
                      {"eyeAnimations", add_eye_clips(bundle, eye_clip(name + "_eyes", length, performance.loop,
                                                                       performance.mood, strength))}};
  bundle.node(root).components.push_back({{"type", "Scenario"}, {"animations", Json::array({entry, entry})}});
  bundle.write(file);
}

}  // namespace Content
