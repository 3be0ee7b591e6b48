#include "face_fit.h"

#include <opencv2/core.hpp>

namespace FacePlugin {
namespace {

constexpr float hopeless_score = -1;
constexpr float clear_score = 1;

/// The detector finds faces of one size give or take a sixth; this is the next size that it would look for.
constexpr float detector_step = 5.0f / 6;

/// The detector places a face to within one of its cells of 8 pixels. A fit further than two cells from where it sees
/// the face has slipped off it.
constexpr float slipped = 2.0f * 8 / FaceModel::face_size;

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
  static constexpr int margin = 32;

  Portrait(const Picture& picture, const Box& box)
      : centre_(box.centre), step_(box.across / float{face}), piece_(picture.cut(centre_, step_, {side, side})) {}

  Landmarks predict(const FaceModel& model) const { return in_picture(model.predict(piece_, margin)); }

  /// Adds to `pieces` the face as it is, and then, if `in_mirror`, in a mirror, in which the predictor makes other
  /// mistakes, so the two average out.
  void add_to(std::vector<cv::Mat>& pieces, bool in_mirror) const {
    pieces.push_back(piece_);
    if (in_mirror) cv::flip(piece_, pieces.emplace_back(), 1);
  }

  /// Of what the predictor found in a piece from `add_to`.
  Landmarks in_picture(Landmarks pixels, bool in_mirror = false) const {
    if (in_mirror) {
      const Landmarks seen = pixels;
      for (int i = 0; i < landmark_count; ++i) pixels[i] = float{side - 1} - std::conj(seen[opposite_landmark[i]]);
    }
    for (Point& pixel : pixels) pixel = from_piece(pixel, centre_, step_, piece_.size());
    return pixels;
  }

 private:
  static constexpr int face = 160, side = face + 2 * margin + 1;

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

std::vector<Fit> fit_faces(FaceModel& model, const Picture& picture, std::span<const Box> guesses, bool careful) {
  constexpr float settled = 0.1f;
  constexpr int most_attempts = 3;

  // The first attempts go through the predictor together, which takes little longer than one alone. The mirror is
  // wasted only on a face that has moved too far for one attempt, and such a face is moving too fast for noise to show.
  std::vector<Portrait> portraits;
  std::vector<cv::Mat> pieces;
  for (const Box& guess : guesses) portraits.emplace_back(picture, guess).add_to(pieces, careful);
  const std::vector<Landmarks> seen = model.predict(pieces, Portrait::margin);

  // The detector's opinion of the face in `box`, or near it.
  const auto score_of = [&](const Box& box) {
    const auto verdict = best_around(model, picture, box, 1.32f, hopeless_score);
    return verdict ? verdict->score : hopeless_score;
  };
  std::vector<Fit> fits;
  auto next = seen.begin();
  for (size_t face = 0; face < guesses.size(); ++face) {
    Fit& fit = fits.emplace_back();
    fit.landmarks = portraits[face].in_picture(*next++);
    fit.box = box_around(fit.landmarks, model.mean_shape());
    bool is_settled = distance(guesses[face], fit.box) <= settled;
    if (careful) {
      const Landmarks mirrored = portraits[face].in_picture(*next++, true);
      if (is_settled) {
        for (int i = 0; i < landmark_count; ++i) fit.landmarks[i] = (fit.landmarks[i] + mirrored[i]) / 2.0f;
        fit.box = box_around(fit.landmarks, model.mean_shape());
      }
    }
    for (int attempt = 1; attempt < most_attempts && !is_settled; ++attempt) {
      const Box from = fit.box;
      fit.landmarks = Portrait(picture, from).predict(model);
      fit.box = box_around(fit.landmarks, model.mean_shape());
      is_settled = distance(from, fit.box) <= settled;
    }
    const auto verdict = best_around(model, picture, fit.box, 1.32f, hopeless_score);
    fit.score = verdict ? verdict->score : hopeless_score;
    // The next frame's piece is cut where the face is, or the fit stays off it for as long as it looks like a face.
    if (verdict && std::abs(verdict->box.centre - fit.box.centre) > slipped * fit.box.size()) {
      fit.box.centre = verdict->box.centre;
    }
    // A fit that has spread into the background, as the far side of a turned head does, makes the next frame's piece
    // too large, in which the predictor spreads further still. The detector sees a face's size in the face alone, so
    // where it doubts this one, it is asked whether the face is a size smaller. If it is, the face is fitted again in
    // the detector's box, as the predictor learnt faces in such boxes, and the fit that the detector believes more is
    // kept. The next piece is cut there too: the spread fit's centre lies off towards the background.
    if (careful && fit.score < clear_score) {
      const auto closer =
          best_around(model, picture, fit.box.scaled(detector_step), 1.32f / detector_step, hopeless_score);
      if (closer && closer->score > fit.score) {
        Fit again{.landmarks = Portrait(picture, closer->box).predict(model)};
        again.box = box_around(again.landmarks, model.mean_shape());
        again.score = score_of(again.box);
        if (again.score > fit.score) fit = again;
        fit.box = closer->box;
      }
    }
  }
  return fits;
}

std::optional<Box> find_nearby(FaceModel& model, const Picture& picture, const Box& last) {
  const auto found = best_around(model, picture, last, 3, -0.3f);
  return found ? std::optional(found->box) : std::nullopt;
}

}  // namespace FacePlugin
