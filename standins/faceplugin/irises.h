#pragma once

#include "picture.h"

namespace FacePlugin {

/// What the pixels say about the eyes, which the landmarks only outline.
struct Irises {
  /// From between the corners of the eyes, in eye widths: x towards the face's own left, y down.
  Point offset;
  /// Of the left and the right one, from 0 for none to 1 for black.
  std::array<float, 2> darkness;
};

Irises find_irises(const Picture& picture, const Landmarks& landmarks, const Box& face);

}  // namespace FacePlugin
