#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/device/audio.h"
#include "platform/render/image.h"

namespace Zandory {

struct VideoFormat {
  /// H.264 needs even sides; an odd one loses a pixel.
  Size size;
  int frame_rate = 30;
  /// All 0 for a video without sound.
  SoundFormat sound;
  /// Bits a second, at most.
  int bit_rate = 4'000'000;
  /// Seconds from one key frame to the next.
  int key_frame_interval = 2;

  Size even_size() const { return {size.width & ~1, size.height & ~1}; }
};

/// Encodes H.264 and AAC into an MP4 file, which appears under its name only when it is whole. Times are seconds from
/// the beginning. Any one thread may use it at a time; everything throws when it fails.
class Mp4Writer {
 public:
  Mp4Writer(const std::string& path, const VideoFormat& format);
  /// Removes what an unfinished one has written.
  ~Mp4Writer();

  /// A picture of `even_size()`, shown from that time until the next.
  void add_picture(const Image& picture, double time);
  /// Interleaved samples that begin at that time. A gap before them is silent.
  void add_sound(std::span<const float> samples, double time);
  /// Fills both tracks up to that time and closes the file. A video without any picture is a failure.
  void finish(double time);

 private:
  class Encoder;
  std::unique_ptr<Encoder> encoder_;
};

/// The number of the video frame that shows at that time.
inline std::int64_t frame_at(double time, int frame_rate) {
  return static_cast<std::int64_t>(time * frame_rate + 1e-4);
}

}  // namespace Zandory
