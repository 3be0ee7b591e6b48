#pragma once

#include <array>
#include <opencv2/core/mat.hpp>

#include "geometry.h"

namespace FacePlugin {

/// The brightness of one camera frame, top row first, from which pieces are cut at any angle and scale.
class Picture {
 public:
  /// Copies a frame of one or four bytes a pixel whose bottom row comes first.
  void assign(const cv::Mat& bottom_up, bool is_bgra);

  cv::Size size() const { return levels_[0].size(); }
  Point centre() const { return Point(size().width - 1, size().height - 1) / 2.0f; }

  /// A piece around `centre` in which one pixel to the right is `step` in the picture. The picture's edge repeats.
  cv::Mat cut(Point centre, Point step, cv::Size size) const;
  cv::Mat cut(const Box& box, int side) const {
    return cut(box.centre, box.across / static_cast<float>(side), {side, side});
  }

  /// Each of its pixels is the blurred brightness of a square of `coarse_cell` pixels of the picture.
  const cv::Mat& coarse() const { return levels_.back(); }
  static constexpr int coarse_cell = 8;

 private:
  std::array<cv::Mat, 4> levels_;  // Each half the size of the one before, so that a small piece does not alias.
  static_assert(1 << (std::tuple_size_v<decltype(levels_)> - 1) == coarse_cell);
};

/// Where in the picture a pixel of such a piece lies.
inline Point from_piece(Point pixel, Point centre, Point step, cv::Size size) {
  return centre + step * (pixel - Point(size.width - 1, size.height - 1) / 2.0f);
}

}  // namespace FacePlugin
