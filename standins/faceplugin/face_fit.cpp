#include "face_fit.h"

#include <opencv2/core.hpp>

namespace FacePlugin {
namespace {

constexpr float hopeless_score = -1;

/// The box that brings the mean shape closest to `landmarks`, by least squares. Only landmarks that no expression moves
/// count: a box that rose with the brows would cut the next frame's face lower, and the brows would sink back in it.
Box box_around(const Landmarks& landmarks, const Landmarks& mean_shape) {
  constexpr auto count = static_cast<float>(std::size(rigid_landmarks));
  Point centre, mean_centre, across;
  for (const int i : rigid_landmarks) {
    centre += landmarks[i] / count;
    mean_centre += mean_shape[i] / count;
  }
  float spread = 0;
  for (const int i : rigid_landmarks) {
    across += (landmarks[i] - centre) * std::conj(mean_shape[i] - mean_centre);
    spread += std::norm(mean_shape[i] - mean_centre);
  }
  across /= spread;
  return {centre - across * mean_centre, across};
}

/// A face cut out upright and at one size, which is how the predictor knows faces best.
class Portrait {
 public:
  Portrait(const Picture& picture, const Box& box)
      : centre_(box.centre), step_(box.across / float{face}), piece_(picture.cut(centre_, step_, {side, side})) {}

  Landmarks predict(const FaceModel& model) const { return in_picture(model.predict(piece_, margin)); }

  /// In a mirror the predictor makes other mistakes, so the two average out.
  Landmarks predict_in_mirror(const FaceModel& model) const {
    cv::Mat mirrored;
    cv::flip(piece_, mirrored, 1);
    const Landmarks seen = model.predict(mirrored, margin);
    Landmarks pixels;
    for (int i = 0; i < landmark_count; ++i) pixels[i] = float{side - 1} - std::conj(seen[opposite_landmark[i]]);
    return in_picture(pixels);
  }

 private:
  static constexpr int face = 160, margin = 32, side = face + 2 * margin + 1;

  Landmarks in_picture(Landmarks pixels) const {
    for (Point& pixel : pixels) pixel = from_piece(pixel, centre_, step_, piece_.size());
    return pixels;
  }

  Point centre_, step_;
  cv::Mat piece_;
};

/// The best face within a square `reach` times as wide as `box`.
std::optional<Detection> best_around(FaceModel& model, const Picture& picture, const Box& box, float reach,
                                     float threshold) {
  const int side = static_cast<int>(reach * FaceModel::face_size);
  const Point step = box.across / float{FaceModel::face_size};
  const auto found = model.detect(picture.cut(box.centre, step, {side, side}), FaceModel::Views::turned, threshold);
  if (found.empty()) return std::nullopt;
  return Detection{{from_piece(found[0].box.centre, box.centre, step, {side, side}), box.across}, found[0].score};
}

/// How far apart two boxes are in place, size and angle, as a fraction of their size.
float distance(const Box& a, const Box& b) {
  return (std::abs(a.centre - b.centre) + std::abs(a.across - b.across) / 2) / a.size();
}

}  // namespace

Fit fit_face(FaceModel& model, const Picture& picture, const Box& guess, bool careful) {
  constexpr float settled = 0.1f;
  constexpr int most_attempts = 3;

  Fit fit{.box = guess};
  for (int attempt = 0; attempt < most_attempts; ++attempt) {
    const Box from = fit.box;
    const Portrait portrait(picture, from);
    fit.landmarks = portrait.predict(model);
    fit.box = box_around(fit.landmarks, model.mean_shape());
    if (distance(from, fit.box) > settled) continue;

    // A face that needed a second attempt is moving too fast for noise to show.
    if (careful && attempt == 0) {
      const Landmarks second = portrait.predict_in_mirror(model);
      for (int i = 0; i < landmark_count; ++i) fit.landmarks[i] = (fit.landmarks[i] + second[i]) / 2.0f;
      fit.box = box_around(fit.landmarks, model.mean_shape());
    }
    break;
  }
  const auto verdict = best_around(model, picture, fit.box, 1.32f, hopeless_score);
  fit.score = verdict ? verdict->score : hopeless_score;
  return fit;
}

std::optional<Box> find_nearby(FaceModel& model, const Picture& picture, const Box& last) {
  const auto found = best_around(model, picture, last, 3, -0.3f);
  return found ? std::optional(found->box) : std::nullopt;
}

}  // namespace FacePlugin
