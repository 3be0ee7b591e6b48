#pragma once

#include <algorithm>

#include "platform/core/math.h"

namespace Zandory {

/// Where the still-photo mode shows its photo: whole, as large as the screen allows, in the middle. A photo shaped
/// unlike the screen leaves bars beside it or above and below it, so that every face in it can be seen and tapped.
struct ShownPhoto {
  /// Both in pixels.
  Vec2 photo, screen;

  /// The photo's as `Singleton` holds it, on this device's screen.
  static ShownPhoto now();

  /// Screen pixels to one of the photo's.
  float scale() const { return std::min(screen.x / photo.x, screen.y / photo.y); }
  /// From a screen pixel, counted from the bottom left, to the photo's, counted from its top left.
  Vec2 to_photo(Vec2 pixel) const;
  /// From the photo's pixels to those of the face search, chosen so that the smallest face that a person can see and
  /// tap, a sixteenth of the screen's shorter side, is as large as the smallest face that the search finds. A photo is
  /// therefore searched at about the size it is shown, however many pixels its file holds, and never at more than
  /// `most_searched` pixels.
  float search_scale(float smallest_found) const;
  static constexpr float most_searched = 4'000'000;

  /// The vertical field of view, in degrees, of a camera that sees the scene as the head-pose solve's camera saw the
  /// photo, so that a head it places covers the face it was solved from.
  float field_of_view() const;
};

}  // namespace Zandory
