// Poses for the head-only avatars and emoji for the photo booth: a mood, a gaze, and for some poses a prop.
#include <fmt/format.h>

#include "face/eye_clips.h"
#include "kit/workshop.h"
#include "props/props.h"

namespace Content {
namespace {

struct Look {
  const char* mood;
  vec2 gaze{};  // degrees to the figure's left, and up

  quat eye_rotation() const { return turn(-gaze.y, gaze.x, 0); }
};

// Places are as the viewer sees them, around a head that is 1.3 wide.
struct Ornament {
  Mesh mesh;
  vec2 place;
  float size, tilt = 0;
};

struct Pose {
  const char* name;
  Look look;
  std::vector<Ornament> ornaments;
};

std::vector<Pose> poses() {
  return {
      {"smile", {"grin"}},
      {"laugh", {"laugh"}, {{sparkle(), {-0.74f, 0.55f}, 0.3f}, {sparkle(), {0.76f, 0.3f}, 0.22f}}},
      {"wink", {"wink"}, {{star(), {0.72f, 0.1f}, 0.3f, -15}, {star(), {0.8f, 0.4f}, 0.16f, 10}}},
      {"kiss", {"kiss"}, {{heart(), {0.45f, -0.5f}, 0.22f, -15}, {heart(), {0.72f, -0.2f}, 0.34f, -20}}},
      {"surprise", {"surprise"}, {{exclamation_mark(), {0.72f, 0.55f}, 0.45f, -18}}},
      {"cheeky", {"cheeky"}},
      {"sad", {"sad", {0, -4}}, {{drop(), {0.36f, -0.38f}, 0.16f}}},
      {"angry", {"angry"}, {{anger_mark(), {0.5f, 0.52f}, 0.34f, 15}}},
      {"shy", {"shy", {-13, -3}}, {{blossom(), {-0.58f, 0.42f}, 0.3f}}},
      {"sleepy", {"sleepy"}, {{letter_z(), {0.58f, 0.3f}, 0.2f, -12}, {letter_z(), {0.74f, 0.6f}, 0.3f, -12}}},
  };
}

Json percentages(const Look& look, const Units& units) {
  Json list;
  for (const float weight : weights_of(mood(look.mood), units)) list.push_back(std::lround(100 * weight));
  return list;
}

void write_pose(const Path& path, const Pose& pose) {
  Bundle bundle;
  const Look& look = pose.look;
  Json fields{{"headBlendData", percentages(look, head_units)},    {"eyeLashBlendData", percentages(look, eye_units)},
              {"eyeBrowBlendData", percentages(look, brow_units)}, {"teethBlendData", percentages(look, mouth_units)},
              {"tongueBlendData", percentages(look, mouth_units)}, {"eyeShapeBlendData", percentages(look, eye_units)},
              {"leftEyeRotation", to_json(look.eye_rotation())},   {"rightEyeRotation", to_json(look.eye_rotation())}};
  // Even a pose without ornaments has a prop, because only a new prop takes the last one away.
  Node prop{"prop"};
  if (!pose.ornaments.empty()) prop.mesh.emplace();
  for (auto [mesh, place, size, tilt] : pose.ornaments) {
    // The avatar is turned round to face the camera, and its prop is not.
    mesh.transform(placement({1.23f * place.x, 1.23f * place.y + 0.42f, 0.95f}, turn(0, 0, tilt), vec3(1.23f * size)));
    prop.mesh->add(mesh.transform(placement({}, turn(0, 180, 0))));
  }
  fields["photoQuibProp"] = bundle.add(std::move(prop));
  bundle.list_record(path.filename(), "QuibPhotoAsset", fields);
  bundle.write(path);
}

// The booth may be photographed at any moment, so an emoji is all there from its first frame and never blinks.
void write_emoji(const Path& path, const Look& look) {
  constexpr float length = 0.5f;
  const auto held = [](float) { return 1.f; };
  const std::string name = path.filename();
  Clip head{name, length, true};
  add_expression(head, look.mood, held);
  for (const char* eye : {"eyes_l", "eyes_r"}) head.rotate(eye, [&](float) { return look.eye_rotation(); });

  Bundle bundle;
  const Json clips{{"headAnimClip", bundle.add_clip(std::move(head))},
                   {"eyeAnimClips", add_eye_clips(bundle, eye_clip(name + "_eyes", length, true, look.mood, held))}};
  const Json scenario{{"type", "PhotoEmojiScenario"}, {"photoEmojiAnim", clips}};
  bundle.list_template(name, bundle.add({.name = name, .components = {scenario}}));
  bundle.write(path);
}

// For two avatars side by side; the left one has the other on its own left.
struct Pair {
  const char* name;
  Look left, right;
};

constexpr Pair pairs[] = {{"pair_happy", {"grin"}, {"laugh"}},
                          {"pair_love", {"kiss"}, {"shy", {-13, 0}}},
                          {"pair_tease", {"cheeky", {10, 0}}, {"angry", {-13, 0}}},
                          {"pair_wow", {"surprise"}, {"wink"}}};

}  // namespace

void plan_poses(Workshop& workshop) {
  for (const Pose& pose : poses()) {
    workshop.add(fmt::format("poses/pose_{}", pose.name), [=](const Path& path) { write_pose(path, pose); });
  }
  const auto add_emoji = [&](const std::string& file, Look look) {
    workshop.add("emoji/" + file, [=](const Path& path) { write_emoji(path, look); });
  };
  for (const Sex sex : sexes) {
    for (const char* name : {"grin", "laugh", "wink", "surprise", "kiss", "cheeky", "sad", "angry"}) {
      add_emoji(fmt::format("{}_{}", name_of(sex), name), {name});
    }
    for (const auto& [name, left, right] : pairs) {
      add_emoji(fmt::format("{0}/l_{1}_{0}", name, name_of(sex)), left);
      add_emoji(fmt::format("{0}/r_{1}_{0}", name, name_of(sex)), right);
    }
  }
}

}  // namespace Content
