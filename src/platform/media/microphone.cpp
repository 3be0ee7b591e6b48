/*
 * Records into a clip that the caller shares, used as a ring. `begin` opens a capture, `advance`
 * empties it into the clip once a frame, and `end` lets go of both. A configured file takes the
 * place of the device and is resampled to the wanted rate.
 */
#include "platform/media/microphone.h"

#include <cmath>

#include "platform/media/audio_source.h"

namespace Zandory {
namespace {

constexpr int longest_capture = 3600;

/// Hears a clip over and over, at the pace of the engine's clock.
class ClipCapture final : public SoundCapture {
 public:
  ClipCapture(std::shared_ptr<const AudioClip> clip, int rate) : clip_(std::move(clip)), rate_(rate) {}

  std::vector<float> take() override {
    std::vector<float> heard(samples_this_frame(rate_));
    for (float& sample : heard) {
      // Each position comes from the running count, so no rounding error builds up. A 48000 Hz
      // clip heard at 16000 Hz is read at 0, 3, 6 and so on.
      sample = clip_->at(std::fmod(static_cast<double>(taken_++) * clip_->format.rate / rate_, clip_->length()));
    }
    return heard;
  }

 private:
  std::shared_ptr<const AudioClip> clip_;
  int rate_;
  std::int64_t taken_ = 0;
};

std::unique_ptr<SoundCapture> open_capture(int rate) {
  const std::string& file = audio_devices().microphone_file;
  if (file.empty()) return audio_devices().open_capture(rate);

  std::shared_ptr<AudioClip> clip = is_file(file) ? decode_wav(read_file(file)) : nullptr;
  if (clip && clip->length() > 0) return std::make_unique<ClipCapture>(std::move(clip), rate);
  log_fault("The microphone's file is no WAV file with sound in it: {}", file);
  return nullptr;
}

}  // namespace

bool Microphone::available() { return open_capture(output_format.rate) != nullptr; }

std::shared_ptr<AudioClip> Microphone::begin(int seconds, int rate) {
  // Comes before the checks, so even a refused request ends the capture under way.
  end();
  // The largest clip allowed, 3600 s at 192000 Hz, has 691,200,000 samples, which still fits the
  // `int` that `length()` returns.
  if (seconds < 1 || seconds > longest_capture || rate < 1 || rate > 4 * output_format.rate) {
    log_error("There can be no capture of {} s at {} Hz", seconds, rate);
    return nullptr;
  }
  capture_ = open_capture(rate);
  if (!capture_) return nullptr;

  clip_ = std::make_shared<AudioClip>();
  clip_->format = {rate, 1};
  clip_->samples.resize(std::size_t(seconds) * rate);
  clip_->recording_at = 0;
  return clip_;
}

void Microphone::end() {
  // The caller may still hold the clip, and an `AudioSource` playing it would go on stopping short
  // of a writing position that no longer moves.
  if (clip_) clip_->recording_at.reset();
  clip_.reset();
  capture_.reset();
}

void Microphone::advance(float) {
  if (!clip_) return;
  // Set together with `clip_` in `begin`. Being a reference, it moves the position that players of
  // the clip see.
  int& position = *clip_->recording_at;
  for (const float sample : capture_->take()) {
    clip_->samples[position] = sample;
    position = (position + 1) % clip_->length();
  }
}

}  // namespace Zandory
