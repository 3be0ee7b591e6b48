#include "platform/media/lip_sync.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/object.h"
#include "platform/render/skinned_renderer.h"

namespace Zandory {
namespace {

/// In seconds: a few periods of the deepest voice, and less than any syllable.
constexpr double window = 0.03;
/// A recording that never gets louder than this is hiss, and is not made up for.
constexpr float faintest_voice = 0.02f;
/// The seconds in which the lips go two thirds of their way.
constexpr float opening_lag = 0.016f, closing_lag = 0.015f, shaping_lag = 0.04f;

struct Sound {
  /// Root mean square.
  float loudness = 0;
  /// The frequency, in Hz, around which its energy lies.
  float brightness = 0;
};

Sound listen(const AudioClip& clip, double from) {
  const int rate = clip.format.rate;
  const int first = std::max(static_cast<int>(from * rate), 1);
  const int last = std::min(static_cast<int>((from + window) * rate), clip.length());
  float sum = 0, energy = 0, change = 0;
  for (int i = first; i < last; ++i) {
    const float sample = clip.at(i), step = sample - clip.at(i - 1);
    sum += sample;
    energy += sample * sample;
    change += step * step;
  }
  const auto count = static_cast<float>(last - first);
  if (count > 0) energy -= sum * sum / count;  // A cheap microphone's constant offset is no sound.
  if (energy <= 0) return {};
  // From one sample to the next a tone of f Hz changes by 2 sin(pi f / rate) of its size.
  const float sine = std::min(std::sqrt(change / energy) / 2, 1.0f);
  return {std::sqrt(energy / count), std::asin(sine) * static_cast<float>(rate) / std::numbers::pi_v<float>};
}

float approach(float from, float to, float seconds, float lag) { return std::lerp(to, from, std::exp(-seconds / lag)); }

}  // namespace

void LipSync::play() {
  stop();
  if (!clip) return;
  full_loudness_ = faintest_voice;
  for (double time = 0; time < clip->duration(); time += window) {
    full_loudness_ = std::max(full_loudness_, listen(*clip, time).loudness);
  }
  if (!source_) source_ = object().add<AudioSource>();
  source_->clip = clip;
  source_->play();
}

void LipSync::stop() {
  if (source_) source_->stop();
}

MouthShape LipSync::shape() const {
  if (!playing()) return {};
  const Sound sound = listen(*source_->clip, source_->time() - window / 2);
  const float level = sound.loudness / full_loudness_;
  const float voiced = glm::smoothstep(0.04f, 0.2f, level);
  const float hiss = glm::smoothstep(2000.0f, 4000.0f, sound.brightness);
  return {.open = voiced * std::min(0.1f + 1.25f * level, 1.0f) * (1 - 0.6f * hiss),
          .round = voiced * (1 - glm::smoothstep(450.0f, 900.0f, sound.brightness)),
          .wide = voiced * glm::smoothstep(1100.0f, 1900.0f, sound.brightness)};
}

void LipSyncLink::advance(float seconds) {
  const Ref<LipSync> voice = object().get<LipSync>();
  const MouthShape wanted = voice ? voice->shape() : MouthShape{};
  shown_.open = approach(shown_.open, wanted.open, seconds, wanted.open > shown_.open ? opening_lag : closing_lag);
  shown_.round = approach(shown_.round, wanted.round, seconds, shaping_lag);
  shown_.wide = approach(shown_.wide, wanted.wide, seconds, shaping_lag);
  show();
}

void LipSyncLink::on_disable() {
  shown_ = {};
  show();
}

void LipSyncLink::show() const {
  const auto [open, round, wide] = shown_;
  const std::pair<std::string_view, float> weights[] = {
      {"jaw_open", 40 * open * (1 - 0.35f * round)},  // A talking mouth, a little under half as open as it goes.
      {"upper_lip_up", 35 * open * (1 - round)},
      {"funnel", 55 * round * open},
      {"pucker", 35 * round},
      {"stretch_l", 40 * wide},
      {"stretch_r", 40 * wide},
  };
  // Looked up afresh, since a head may be swapped in mid-sentence.
  for (const Ref<SkinnedRenderer>& renderer : object().all_below<SkinnedRenderer>(Search::all)) {
    if (!renderer->mesh()) continue;
    for (const auto& [name, weight] : weights) {
      if (const auto shape = renderer->mesh()->find_shape(name)) renderer->set_weight(*shape, weight);
    }
  }
}

}  // namespace Zandory
