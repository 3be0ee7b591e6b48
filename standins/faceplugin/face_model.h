#pragma once

#include <memory>
#include <opencv2/core/mat.hpp>
#include <span>
#include <vector>

#include "geometry.h"

namespace FacePlugin {

struct Detection {
  Box box;
  float score = 0;  ///< Above 0 for a likely face; a clear one reaches 1 or 2.
};

/// dlib's face detector and landmark predictor, working on grey pieces of a picture.
class FaceModel {
 public:
  /// The size in pixels of the faces that `detect` finds, give or take a sixth.
  static constexpr int face_size = 73;

  enum class Views {
    tilted,  ///< From the front, upright or leaning to either side.
    turned,  ///< Upright, from the front or half from either side.
  };

  /// Throws unless `bytes` are a dlib shape predictor for 68 landmarks. Keeps no pointer to them.
  explicit FaceModel(std::span<const char> bytes);
  FaceModel(FaceModel&&) noexcept;
  FaceModel& operator=(FaceModel&&) noexcept;
  ~FaceModel();

  /// The faces of about `face_size` that score at least `threshold`, best first.
  std::vector<Detection> detect(const cv::Mat& piece, Views views, float threshold);

  /// The landmarks of the upright face whose box lies `margin` pixels inside each of the square `pieces`, all of one
  /// size. Several pieces together take little longer than one.
  std::vector<Landmarks> predict(std::span<const cv::Mat> pieces, int margin) const;
  Landmarks predict(const cv::Mat& piece, int margin) const { return predict(std::span(&piece, 1), margin)[0]; }

  /// The average face, symmetric, in the coordinates of its box.
  const Landmarks& mean_shape() const { return mean_shape_; }

 private:
  struct Dlib;
  std::unique_ptr<Dlib> dlib_;
  Landmarks mean_shape_;
};

}  // namespace FacePlugin
