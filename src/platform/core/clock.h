#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/core/global.h"

namespace Zandory {

/// Engine time: the sum of the frame times that the host has passed in.
class Clock {
 public:
  /// Counts from 1 in the first frame; between frames it is the number of the last one.
  std::int64_t frame() const { return frame_; }
  /// Seconds since the engine started.
  double time() const { return time_; }
  /// The same in the frame before.
  double previous_time() const { return time_ - delta_; }
  /// Seconds from the previous frame to this one.
  float delta() const { return static_cast<float>(delta_); }

  /// Whether `moment` has come, forgiving the rounding that would make 12 frames of 1/60 s fall short of 0.2 s.
  bool reached(double moment) const { return time_ + 1e-6 >= moment; }

  void advance(double seconds);

  /// Blocks the calling thread, in whatever way `sleeper` says.
  void sleep(std::chrono::milliseconds duration) const;

  /// Replaces the real sleep when set.
  std::function<void(std::chrono::milliseconds)> sleeper;

 private:
  std::int64_t frame_ = 0;
  double time_ = 0;
  double delta_ = 0;
};

inline Clock& engine_clock() { return global<Clock>(); }

}  // namespace Zandory
