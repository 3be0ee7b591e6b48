#pragma once

#include <optional>

#include "platform/core/asset.h"
#include "platform/device/audio.h"
#include "platform/storage/files.h"

namespace Zandory {

/// Sound in memory. Positions in it count moments: one sample of each channel.
struct AudioClip final : Asset {
  SoundFormat format;
  /// Interleaved, and finite; -1 to 1 is full scale.
  std::vector<float> samples;
  /// While a microphone is filling the clip, where it writes next.
  std::optional<int> recording_at;

  int length() const { return static_cast<int>(samples.size()) / format.channels; }
  double duration() const { return static_cast<double>(length()) / format.rate; }

  /// The sample at a position below `length()`, which may lie between two. A mono clip sounds in every channel.
  float at(double position, int channel = 0) const;
};

/// Null for anything but a WAV file of a size that fits in memory. One that is cut short gives what it has.
std::shared_ptr<AudioClip> decode_wav(ByteView file);

}  // namespace Zandory
