/*
 * Moves the playing sources on by the frame's share of engine time and mixes them for the speaker.
 * `Mixer` gives each source a silent block, which `render` fills at the output rate, and then
 * raises `played` with it.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/world.h"

namespace Zandory {

int samples_this_frame(int rate) {
  const Clock& clock = engine_clock();
  // Rounding both times, not their difference, makes this frame end where the next begins.
  const double count = std::round(clock.time() * rate) - std::round(clock.previous_time() * rate);
  return static_cast<int>(std::fmin(count, rate));
}

void AudioSource::stop() {
  playing_ = false;
  position_ = 0;
}

void AudioSource::render(std::span<float> block) {
  const int length = clip ? clip->length() : 0;
  if (length == 0) return stop();
  // A clip at 24000 Hz moves by half a sample for each output sample.
  const double step = static_cast<double>(clip->format.rate) / output_format.rate;

  for (auto sample = block.begin(); sample != block.end(); position_ += step) {
    if (position_ >= length) {
      if (!loop) return stop();
      position_ = std::fmod(position_, length);
    }
    // The distance to the writing position, round the clip's end: from 98 to 3 in a length of 100
    // it is 5. Too close, the rest of the block stays silent and the source goes on playing.
    if (clip->recording_at && std::fmod(*clip->recording_at - position_ + length, length) < std::max(step, 1.0)) return;
    for (int channel = 0; channel < output_format.channels; ++channel) *sample++ = clip->at(position_, channel);
  }
}

void Mixer::advance() {
  const std::size_t size = std::size_t(samples_this_frame(output_format.rate)) * output_format.channels;
  std::vector<float> sum;
  for (const Ref<AudioSource>& source : world().active<AudioSource>()) {
    if (!source || !source->playing()) continue;
    std::vector<float> block(size);
    source->render(block);
    if (!source->mute) {
      sum.resize(size);
      for (std::size_t i = 0; i < size; ++i) sum[i] += source->volume * block[i];
    }
    source->played.raise(block);
  }
  if (sum.empty()) return;

  for (float& sample : sum) sample = std::clamp(sample, -1.0f, 1.0f);
  // Filled by the first attempt, so a null speaker is not asked for again.
  if (!speaker_) speaker_ = audio_devices().open_speaker(output_format);
  if (*speaker_) (*speaker_)->play(sum);
}

}  // namespace Zandory
