#pragma once

#include <cmath>
#include <numbers>

#include "platform/media/audio_clip.h"

namespace Zandory {

/// A stretch of a sine wave.
struct Tone {
  double seconds;
  double hertz = 440;
  float level = 0.5f;
};

/// A mono clip of one tone after another.
inline std::shared_ptr<AudioClip> clip_of(std::initializer_list<Tone> tones, int rate = 22050) {
  auto clip = std::make_shared<AudioClip>();
  clip->format = {rate, 1};
  for (const Tone& tone : tones) {
    for (int i = 0; i < std::lround(tone.seconds * rate); ++i) {
      clip->samples.push_back(tone.level * static_cast<float>(std::sin(2 * std::numbers::pi * tone.hertz * i / rate)));
    }
  }
  return clip;
}

/// The clip as a WAV file of 32-bit floats.
inline std::string wav_of(const AudioClip& clip) {
  const auto words = [](std::initializer_list<int> values) {
    return std::string(reinterpret_cast<const char*>(values.begin()), 4 * values.size());
  };
  const auto [rate, channels] = clip.format;
  const int size = 4 * static_cast<int>(clip.samples.size());
  return "RIFF" + words({36 + size}) + "WAVEfmt " +
         words({16, 3 | channels << 16, rate, 4 * channels * rate, 4 * channels | 32 << 16}) + "data" + words({size}) +
         std::string(reinterpret_cast<const char*>(clip.samples.data()), size);
}

}  // namespace Zandory
