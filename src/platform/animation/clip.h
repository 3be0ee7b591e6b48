#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/core/asset.h"

namespace Zandory {

/// How one property of one object changes with time.
struct Track {
  enum class Property { position, rotation, scale, weights };
  enum class Interpolation { step, linear, cubic };

  /// The name of the object, at or below the one that plays the clip.
  std::string target;
  Property property = Property::position;
  /// Ascending, and at least one.
  std::vector<float> times;
  /// `width()` numbers for each time, a rotation as x, y, z, w. For `cubic`, each has its incoming slope before it and
  /// its outgoing slope after it.
  std::vector<float> values;
  Interpolation interpolation = Interpolation::linear;
  /// For `weights`: the blend shapes that it sets.
  std::vector<std::string> shapes;

  std::size_t width() const;
  /// Writes `width()` numbers. Before the first key and after the last, they hold.
  void sample(float time, std::span<float> out) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  std::string text;
};

/// `once` stops on the last pose.
enum class Wrap { once, loop };

struct Clip final : Asset {
  std::vector<Track> tracks;
  /// In seconds.
  float length = 0;
  Wrap wrap = Wrap::once;
  /// The one part of a clip that may be added to later, for every animation that plays it.
  std::vector<ClipEvent> events;
};

}  // namespace Zandory
