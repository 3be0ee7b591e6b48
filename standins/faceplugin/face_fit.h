// Finding the landmarks of one face whose place is roughly known.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "face_model.h"
#include "picture.h"

namespace FacePlugin {

struct Fit {
  Landmarks landmarks;
  Box box;          ///< Where the detector would put this face, were it upright.
  float score = 0;  ///< The detector's opinion of that box. The predictor finds landmarks in anything.
};

/// Fits the faces in or very near `guesses`, one fit each. `careful` takes out about a third of the noise, and keeps
/// a box from growing round a fit that has spread past the face.
std::vector<Fit> fit_faces(FaceModel& model, const Picture& picture, std::span<const Box> guesses, bool careful);

inline Fit fit_face(FaceModel& model, const Picture& picture, const Box& guess, bool careful) {
  return fit_faces(model, picture, std::span(&guess, 1), careful)[0];
}

/// Looks for a face that has jumped from `last` by up to its own size.
std::optional<Box> find_nearby(FaceModel& model, const Picture& picture, const Box& last);

}  // namespace FacePlugin
