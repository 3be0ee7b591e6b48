/*
 * Finds the two keys around a time and blends their values as the track's interpolation asks;
 * outside the keys it copies the nearest one.
 */
#include "platform/animation/clip.h"

#include <algorithm>

#include "platform/core/math.h"

namespace Zandory {

std::size_t Track::width() const {
  if (property == Property::weights) return shapes.size();
  return property == Property::rotation ? 4 : 3;
}

void Track::sample(float time, std::span<float> out) const {
  const std::size_t count = width();
  const bool cubic = interpolation == Interpolation::cubic;
  // A cubic key has its value in the middle of three groups: with width 3, key 2 starts at (3 * 2
  // + 1) * 3 = 21.
  const auto key = [&](std::size_t index) { return values.data() + (cubic ? 3 * index + 1 : index) * count; };

  // The first key later than `time`, so `gap` below is above 0 even where two keys share a time.
  const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0 || next == times.size() || interpolation == Interpolation::step) {
    std::copy_n(key(next == 0 ? 0 : next - 1), count, out.begin());
    return;
  }

  const float* a = key(next - 1);
  const float* b = key(next);
  const float gap = times[next] - times[next - 1];
  const float t = (time - times[next - 1]) / gap;
  if (cubic) {
    // Both slopes are per second, hence the factor `gap`.
    const float* leaving = a + count;
    const float* arriving = b - count;
    const float s = 1 - t;
    for (std::size_t i = 0; i < count; ++i) {
      out[i] =
          s * s * ((1 + 2 * t) * a[i] + t * gap * leaving[i]) + t * t * ((1 + 2 * s) * b[i] - s * gap * arriving[i]);
    }
  } else if (property == Property::rotation) {
    const Quat turn = glm::slerp(Quat(a[3], a[0], a[1], a[2]), Quat(b[3], b[0], b[1], b[2]), t);
    std::ranges::copy(std::initializer_list<float>{turn.x, turn.y, turn.z, turn.w}, out.begin());
  } else {
    for (std::size_t i = 0; i < count; ++i) out[i] = a[i] + (b[i] - a[i]) * t;
  }
}

}  // namespace Zandory
