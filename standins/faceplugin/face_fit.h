// Finding the landmarks of one face whose place is roughly known.
#pragma once

#include <optional>

#include "face_model.h"
#include "picture.h"

namespace FacePlugin {

struct Fit {
  Landmarks landmarks;
  Box box;          ///< Where the detector would put this face, were it upright.
  float score = 0;  ///< The detector's opinion of that box. The predictor finds landmarks in anything.
};

/// Fits the face in or very near `guess`. `careful` doubles the work to take out about a third of the noise.
Fit fit_face(FaceModel& model, const Picture& picture, const Box& guess, bool careful);

/// Looks for a face that has jumped from `last` by up to its own size.
std::optional<Box> find_nearby(FaceModel& model, const Picture& picture, const Box& last);

}  // namespace FacePlugin
