/*
 * Turns functions of time into keyed tracks. Each operation wraps its function so that it yields
 * plain floats, and add_track samples it about 30 times a second, drops the keys that linear
 * interpolation can restore, and appends the track to the clip. The clip's length must be set
 * before, because the sampling reads it.
 */
#include "kit/clip.h"

namespace Content {
namespace {

constexpr float keys_per_second = 30;
constexpr float tolerance = 4e-4f;

using Sample = std::vector<float>;

// Tells whether a line between two samples passes within `tolerance` of all samples between them,
// number by number.
bool is_straight(const std::vector<Sample>& samples, int from, int to) {
  for (int i = from + 1; i < to; ++i) {
    const float t = static_cast<float>(i - from) / (to - from);
    for (size_t c = 0; c < samples[i].size(); ++c) {
      if (std::abs(glm::mix(samples[from][c], samples[to][c], t) - samples[i][c]) > tolerance) return false;
    }
  }
  return true;
}

Clip& add_track(Clip& clip, Track track, const std::function<Sample(float)>& value) {
  // At least 1, so that even a very short clip gets a first and a last key. A length of 1 gives
  // 30, hence 31 samples.
  const int last = std::max(1, static_cast<int>(std::lround(clip.length * keys_per_second)));
  std::vector<Sample> samples;
  for (int i = 0; i <= last; ++i) samples.push_back(value(clip.length * i / last));
  for (int i = 0, kept = 0; i <= last; ++i) {
    // Skips a sample if the line from the last kept key to the next sample covers it. The first
    // and last are kept regardless, so a constant function ends up with two keys.
    if (i > 0 && i < last && is_straight(samples, kept, i + 1)) continue;
    kept = i;
    track.times.push_back(clip.length * i / last);
    track.values.insert(track.values.end(), samples[i].begin(), samples[i].end());
  }
  clip.tracks.push_back(std::move(track));
  return clip;
}

Sample sample_of(vec3 v) { return {v.x, v.y, v.z}; }

}  // namespace

Clip& Clip::move(const std::string& node, const std::function<vec3(float)>& position) {
  return add_track(*this, {node, "translation"}, [&](float time) { return sample_of(position(time)); });
}

Clip& Clip::rotate(const std::string& node, const std::function<quat(float)>& rotation) {
  quat q = no_turn;
  return add_track(*this, {node, "rotation"}, [&](float time) {
    const quat next = glm::normalize(rotation(time));
    // q and -q are the same rotation, but interpolating between opposite signs takes the long way
    // round. Each key takes the sign nearer to the one before, which relies on add_track sampling
    // in order of time.
    q = glm::dot(q, next) < 0 ? -next : next;
    return Sample{q.x, q.y, q.z, q.w};
  });
}

Clip& Clip::scale(const std::string& node, const std::function<vec3(float)>& size) {
  return add_track(*this, {node, "scale"}, [&](float time) { return sample_of(size(time)); });
}

Clip& Clip::morph(const std::string& node, const std::vector<std::string>& targets,
                  const std::function<std::vector<float>(float)>& weights) {
  return add_track(*this, {.node = node, .path = "weights", .targets = targets}, weights);
}

}  // namespace Content
