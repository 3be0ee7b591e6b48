#include "platform/device/audio.h"

#include <SDL.h>

namespace Zandory {
namespace {

enum class Direction { output, capture };

/// SDL's default device of one direction, which converts to and from the format asked for.
class SdlDevice {
 public:
  SdlDevice(Direction direction, SoundFormat format) : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const bool capture = direction == Direction::capture;
    // Opening a device that is not there makes the drivers complain on standard error. -1 means "cannot tell".
    if (!started_ || SDL_GetNumAudioDevices(capture) == 0) return;
    const SDL_AudioSpec wanted{
        .freq = format.rate, .format = AUDIO_F32SYS, .channels = static_cast<Uint8>(format.channels), .samples = 512};
    id_ = SDL_OpenAudioDevice(nullptr, capture, &wanted, nullptr, 0);
    if (id_) SDL_PauseAudioDevice(id_, 0);
  }

  SdlDevice(const SdlDevice&) = delete;

  ~SdlDevice() {
    if (id_) SDL_CloseAudioDevice(id_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool is_open() const { return id_ != 0; }

 protected:
  std::size_t queued() const { return SDL_GetQueuedAudioSize(id_) / sizeof(float); }

  const bool started_;
  SDL_AudioDeviceID id_ = 0;
};

class SdlSpeaker final : public Speaker, public SdlDevice {
 public:
  explicit SdlSpeaker(SoundFormat format)
      : SdlDevice(Direction::output, format), cushion_(std::size_t(format.rate / 25) * format.channels) {}

  void play(std::span<const float> samples) override {
    // Frames come unevenly, so a little is kept in hand; an engine that outruns real time must not pile up a delay.
    const std::size_t waiting = queued();
    if (waiting > 5 * cushion_.size()) return;
    if (waiting == 0) enqueue(cushion_);
    enqueue(samples);
  }

 private:
  void enqueue(std::span<const float> samples) { SDL_QueueAudio(id_, samples.data(), samples.size_bytes()); }

  const std::vector<float> cushion_;
};

class SdlCapture final : public SoundCapture, public SdlDevice {
 public:
  explicit SdlCapture(int rate) : SdlDevice(Direction::capture, {rate, 1}) {}

  std::vector<float> take() override {
    std::vector<float> heard(queued());
    heard.resize(SDL_DequeueAudio(id_, heard.data(), heard.size() * sizeof(float)) / sizeof(float));
    return heard;
  }
};

template <class T>
std::unique_ptr<T> if_open(std::unique_ptr<T> device) {
  return device->is_open() ? std::move(device) : nullptr;
}

}  // namespace

std::unique_ptr<Speaker> open_system_speaker(SoundFormat format) {
  return if_open(std::make_unique<SdlSpeaker>(format));
}

std::unique_ptr<SoundCapture> open_system_capture(int rate) { return if_open(std::make_unique<SdlCapture>(rate)); }

}  // namespace Zandory
