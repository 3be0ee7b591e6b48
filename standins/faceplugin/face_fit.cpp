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

  /// As it is and in a mirror, in which the predictor makes other mistakes, so the two average out.
  std::array<Landmarks, 2> predict_both_ways(const FaceModel& model) const {
    std::array<cv::Mat, 2> pieces{piece_};
    cv::flip(piece_, pieces[1], 1);
    const std::vector<Landmarks> seen = model.predict(pieces, margin);
    Landmarks mirrored;
    for (int i = 0; i < landmark_count; ++i) mirrored[i] = float{side - 1} - std::conj(seen[1][opposite_landmark[i]]);
    return {in_picture(seen[0]), in_picture(mirrored)};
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
    // The mirror takes little longer alongside, and is wasted only on a face that has moved too far for one attempt.
    // Such a face is moving too fast for noise to show.
    const bool both_ways = careful && attempt == 0;
    const std::array<Landmarks, 2> seen =
        both_ways ? portrait.predict_both_ways(model) : std::array{portrait.predict(model), Landmarks{}};
    fit.landmarks = seen[0];
    fit.box = box_around(fit.landmarks, model.mean_shape());
    if (distance(from, fit.box) > settled) continue;

    if (both_ways) {
      for (int i = 0; i < landmark_count; ++i) fit.landmarks[i] = (fit.landmarks[i] + seen[1][i]) / 2.0f;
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
