// Key poses in time, and the clips and scenario bundles made from them.
#pragma once

#include "kit/bundle.h"
#include "motion/pose.h"

namespace Content {

struct Performance {
  // Seconds and poses, from 0. The figure eases from each to the next; one that loops ends on its first pose.
  std::vector<std::pair<float, Pose>> keys;
  bool loop = false;
  std::string mood;  // of the face; it fades in and out unless the performance loops
  float beat = 0;    // seconds between dips of the knees, for a dance

  float length() const { return keys.back().first; }
  Performance mirrored() const;

  // Moves every joint but the hair's, and leaves the face alone.
  Clip body_clip(const std::string& name) const;
};

// Whether a scenario's clip shows its whole mood, or leaves the mouth free to speak.
enum class Mouth { acts, speaks };

// Writes a template, named as the file, whose Scenario has the performance for an avatar in either of two slots.
void write_scenario(const std::filesystem::path& file, const Performance& performance, Mouth mouth = Mouth::acts);

}  // namespace Content
