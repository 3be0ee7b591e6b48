#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/image.h"

namespace Zandory {

/// Decodes a picture, a video or a capture device. Any one thread may use it at a time.
class VideoReader {
 public:
  /// Opens `path` and decodes its first frame. Throws, naming the path, when there is none.
  explicit VideoReader(const std::string& path);
  ~VideoReader();

  /// A capture device, whose frames come at a pace of their own.
  bool live() const;

  /// Of the current frame, as it is seen.
  Size size() const;

  /// Goes on to the frame that shows `seconds` after the first, a video being looped; a device waits for its next
  /// frame. False when that is the current frame still. Throws when the stream has broken off.
  bool advance(double seconds);

  /// The whole current frame, upright, as large as fits in the middle of `size`, on black: RGBA with the top row
  /// first.
  void draw(Size size, std::vector<std::uint32_t>& pixels);

 private:
  /// How a picture that says so is stored.
  Orientation orientation() const;

  class Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace Zandory
