// Animation clips: linear keys for objects that are found by name.
#pragma once

#include <functional>
#include <string>

#include "kit/math.h"

namespace Content {

struct Track {
  std::string node;
  std::string path;                  // "translation", "rotation", "scale" or "weights"
  std::vector<float> times;          // seconds, rising
  std::vector<float> values;         // for each time: 3 numbers, 4 (x, y, z, w), or one in 0..1 for each target
  std::vector<std::string> targets;  // the blend shapes of a "weights" track
};

// The operations sample a function of seconds over the clip's length and keep only the keys that matter.
struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::vector<Track> tracks;

  // Positions are relative to the node's parent, as in glTF.
  Clip& move(const std::string& node, const std::function<vec3(float)>& position);
  Clip& rotate(const std::string& node, const std::function<quat(float)>& rotation);
  Clip& scale(const std::string& node, const std::function<vec3(float)>& size);
  // The function gives one weight in 0..1 for each of the targets.
  Clip& morph(const std::string& node, const std::vector<std::string>& targets,
              const std::function<std::vector<float>(float)>& weights);
};

}  // namespace Content
