#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/global.h"

// The sound hardware: all that a port to another system has to replace.
namespace Zandory {

struct SoundFormat {
  /// Samples a second in each channel.
  int rate = 0;
  int channels = 0;
};

/// An open output device.
class Speaker {
 public:
  virtual ~Speaker() = default;

  /// Takes interleaved samples that follow the last ones, without blocking.
  virtual void play(std::span<const float> samples) = 0;
};

/// An open capture device, with one channel.
class SoundCapture {
 public:
  virtual ~SoundCapture() = default;

  /// What has been heard since the last call, without blocking.
  virtual std::vector<float> take() = 0;
};

/// The system's default devices; null where there is none. Its sound service is not touched before one of these calls.
std::unique_ptr<Speaker> open_system_speaker(SoundFormat format);
std::unique_ptr<SoundCapture> open_system_capture(int rate);

/// Where the engine gets its devices from.
struct AudioDevices {
  std::function<std::unique_ptr<Speaker>(SoundFormat)> open_speaker = open_system_speaker;
  std::function<std::unique_ptr<SoundCapture>(int rate)> open_capture = open_system_capture;
  /// A WAV file that is heard, looped, in place of the capture device.
  std::string microphone_file;
};

inline AudioDevices& audio_devices() { return global<AudioDevices>(); }

}  // namespace Zandory
