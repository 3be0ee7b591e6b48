/*
 * Moves engine time on by one frame; a negative, infinite or NaN step adds no time but still
 * counts a frame.
 */
#include "platform/core/clock.h"

#include <cmath>
#include <thread>

namespace Zandory {

void Clock::advance(double seconds) {
  delta_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  time_ += delta_;
  ++frame_;
}

void Clock::sleep(std::chrono::milliseconds duration) const {
  if (sleeper) {
    sleeper(duration);
  } else {
    std::this_thread::sleep_for(duration);
  }
}

}  // namespace Zandory
