// The packaged scenarios: the avatar's seven defaults, and the dances.

#include "kit/workshop.h"
#include "motion/gestures.h"
#include "motion/performance.h"

namespace Content {
namespace {

using namespace Arms;

// The cycle begins and ends with standing(), so the loop restarts without a jump. Two keys with
// the same pose, as at 1.6 and 2.6 seconds, make it linger there before moving on.
Performance breath() {
  const Pose left{down, down, {0, 3, 3}, {0, 0, -3}, {0, -1, 1.8f}, {0.01f, 0, 0}};
  return {
      {{0, standing()}, {1.6f, left}, {2.6f, left}, {4.4f, mirrored(left)}, {5, mirrored(left)}, {6.4f, standing()}},
      true};
}

// The face is seen close up, so it hardly moves.
Performance edit_face() {
  const Pose left{down, down, {-1, 5, 2}};
  return {{{0, standing()}, {1.8f, left}, {2.6f, left}, {4.6f, mirrored(left)}, {6.4f, standing()}}, true};
}

// The hand alternates between in and out every quarter of a second, from 1.3 to 2.3, which gives
// two full waves of half a second. The rest pose on both sides raises and lowers the arm.
Performance edit_home() {
  const Pose rest = leaning(on_hip, down), in = leaning(on_hip, wave_in, {0, 0, 8}),
             out = leaning(on_hip, wave_out, {0, 0, 10});
  return {{{0, standing()},
           {0.8f, rest},
           {1.3f, in},
           {1.55f, out},
           {1.8f, in},
           {2.05f, out},
           {2.3f, in},
           {3, rest},
           {5.2f, leaning(on_hip, down, {0, -5, 3})},
           {6.2f, standing()},
           {8, standing()}},
          true};
}

// Looks down at one side of the outfit, then the other.
Performance edit_clothing() {
  // Only the left leg is set: it steps aside and forward with its toes lowered and turned out. The
  // second half gets the same step on the right leg from mirrored().
  const Pose look{flared, flared, {13, 20, -3}, {3, 10, 0}, {0, 14, 0}, {-0.012f, 0, 0}, {{0.015f, 0, 0.035f}, 12, 22}};
  const Pose pleased = leaning(on_hip, on_hip);
  return {{{0, standing()},
           {0.6f, standing()},
           {1.4f, look},
           {2.1f, look},
           {3.2f, mirrored(look)},
           {3.9f, mirrored(look)},
           {4.7f, pleased},
           {6.4f, pleased},
           {7.2f, standing()},
           {8, standing()}},
          true};
}

// The values after the keys are the loop flag and the mood. This one plays once, so it ends
// standing, ready for whatever follows.
Performance no_greeting() {
  const Pose waiting{behind, behind, {4, 0, 0}}, peek = leaning(behind, behind, {2, 24, -5});
  return {{{0, standing()},
           {0.6f, waiting},
           {1.2f, peek},
           {1.6f, peek},
           {2.4f, mirrored(peek)},
           {2.8f, mirrored(peek)},
           {3.3f, waiting},
           {3.9f, standing()},
           {4, standing()}},
          false,
          "shy"};
}

Performance no_message() {
  // Both arms get the same description, since the right one is read as a mirror image. The fields
  // not named here keep the zeros and defaults of Pose.
  const auto shrug = [](vec3 head, float lift) {
    return Pose{.left = shrugging, .right = shrugging, .head = head, .shrug = lift};
  };
  // The head turns 11, -11 and then 7 degrees while it stays leaning, which reads as a slow shake,
  // and the shoulders sink from 14 to 2 degrees before the figure stands again.
  return {{{0, standing()},
           {0.5f, shrug({-2, 0, 8}, 14)},
           {0.85f, shrug({2, 11, 7}, 12)},
           {1.2f, shrug({2, -11, 7}, 12)},
           {1.55f, shrug({2, 7, 6}, 10)},
           {1.9f, shrug({5, 0, 4}, 2)},
           {2.6f, standing()},
           {2.7f, standing()}},
          false,
          "sad"};
}

Performance received_message() {
  const Pose crouch = astride(guard, guard, {6, 0, 0}, 0.045f), proud = leaning(on_hip, approving);
  // Not const, because the feet are adjusted next: with the figure off the ground, the toes of
  // both point down. The crouch before it and the shallower one after it serve as take-off and
  // landing.
  Pose leap = at({0, 0.07f, 0}, astride(high, high, {-8, 0, 0}));
  leap.left_leg.tip = leap.right_leg.tip = 28;
  return {{{0, standing()},
           {0.35f, crouch},
           {0.65f, leap},
           {0.95f, astride(flexed, flexed, {4, 0, 0}, 0.035f)},
           {1.35f, proud},
           {2.1f, proud},
           {2.7f, standing()},
           {2.8f, standing()}},
          false,
          "grin"};
}

// One pose on each beat, then all of them mirrored.
Performance dance(float beat, const std::vector<Pose>& bar) {
  // The bar must hold at least one pose, because the index is taken modulo its size.
  Performance performance{.loop = true, .mood = "grin", .beat = beat};
  // The bound is inclusive to add a closing key equal to the first. With 8 poses, keys 0 to 7 are
  // plain, 8 to 15 mirrored, and for key 16 the quotient is 2, so it is the plain first pose
  // again; at 0.48 seconds a beat it falls at 7.68.
  for (size_t i = 0; i <= 2 * bar.size(); ++i) {
    const Pose& pose = bar[i % bar.size()];
    performance.keys.emplace_back(i * beat, i / bar.size() == 1 ? mirrored(pose) : pose);
  }
  return performance;
}

// Feet apart, hips swung to the left.
Pose swung(const Arm& left, const Arm& right, vec3 head) {
  // Hips and chest are replaced after astride() has built the pose. The chest leans 13 degrees
  // against the hips' 7, so the upper body counters the swing.
  Pose pose = astride(left, right, head);
  pose.hips = {0, -7, 7};
  pose.chest = {0, 10, -13};
  pose.shift.x = 0.04f;
  return pose;
}

Performance disco() {
  // The low pose is written for a swing to the left and then mirrored, so the hips go right while
  // the left arm comes down across the body and the right hand stays on the hip.
  const Pose up = swung(high.with(Hands::pointing), on_hip, {-5, 10, 11}),
             low = mirrored(swung(on_hip, across, {5, 8, 4}));
  const Pose pump = swung(guard, flexed, {0, -6, 4});
  return dance(0.48f, {up, low, up, low, pump, mirrored(pump), pump, astride(clapping, clapping, {}, 0.012f)});
}

Performance bounce() {
  const Pose sway = swung(wave_out, wave_in, {0, 0, -3}), kick = skipping(high, flared);
  const Pose open = astride(apart, apart), clap = swung(clapping, clapping, {0, 8, 0});
  return dance(0.42f, {sway, mirrored(sway), sway, open, clap, open, kick, Pose{guard, guard}});
}

using Named = std::pair<const char*, Performance (*)()>;

// Each name becomes a file name. The functions are stored uncalled, so the poses are built only
// when a job runs.
constexpr Named defaults[] = {
    {"breath", breath},
    {"edit_face", edit_face},
    {"edit_home", edit_home},
    {"edit_clothing", edit_clothing},
    {"no_greeting", no_greeting},
    {"no_message", no_message},
    {"received_message", received_message},
};
constexpr Named dances[] = {{"dance_disco", disco}, {"dance_bounce", bounce}};

// The manifest gives each file's size, so one job writes them all.
void write_dances(const Path& manifest) {
  auto entries = nlohmann::ordered_json::array();
  std::vector<std::string> order;
  for (const auto& [name, make] : dances) {
    // The ID doubles as the path below the manifest's folder, and its place in this list sets the
    // order given in extraInfo.
    const std::string id = order.emplace_back(std::string("assets/scenario/") + name);
    const Path file = manifest.parent_path() / id;
    // The dance must be written before the entry is made, because the entry records the size of
    // the finished file.
    write_scenario(file, make());
    entries.push_back({{"ID", id},
                       {"size", file_size(file)},
                       {"version", 1},
                       {"location", 0},
                       {"dependencies", nlohmann::ordered_json::array()},
                       {"downloadURL", ""},
                       {"extraInfo", ""}});
  }
  // The asset order is JSON dumped to text and stored as a string, so a reader has to parse
  // extraInfo a second time.
  const nlohmann::ordered_json json = {
      {"version", 1}, {"assetMetas", entries}, {"extraInfo", Json{{"assetOrder", order}}.dump()}};
  write_file(manifest, json.dump());
}

}  // namespace

void plan_scenarios(Workshop& workshop) {
  for (const Named& scenario : defaults) {
    workshop.add(Path("packaged/scenarios") / (std::string(scenario.first) + ".glb"),
                 [scenario](const Path& file) { write_scenario(file, scenario.second()); });
  }
  workshop.add("packaged/LocalAssetManifest.json", write_dances);
}

}  // namespace Content
