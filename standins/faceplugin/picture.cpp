/*
 * Turns a frame into a pyramid of grey pictures, top row first, and cuts turned and scaled pieces
 * from the level that suits their scale.
 */
#include "picture.h"

#include <opencv2/imgproc.hpp>

#include "warp.h"

namespace FacePlugin {

void Picture::assign(const cv::Mat& bottom_up, bool is_bgra) {
  if (bottom_up.channels() == 1) {
    cv::flip(bottom_up, levels_[0], 0);
  } else {
    cv::cvtColor(bottom_up, levels_[0], is_bgra ? cv::COLOR_BGRA2GRAY : cv::COLOR_RGBA2GRAY);
    cv::flip(levels_[0], levels_[0], 0);
  }
  for (size_t level = 1; level < levels_.size(); ++level) cv::pyrDown(levels_[level - 1], levels_[level]);
}

cv::Mat Picture::cut(Point centre, Point step, cv::Size size) const {
  Point origin = from_piece({}, centre, step, size);
  size_t level = 0;
  // A step of length 5 halves to 2.5 and then 1.25, so level 2 is read with the origin quartered.
  // The last level takes whatever step remains.
  for (; level + 1 < levels_.size() && std::abs(step) > 1.7f; ++level) {
    origin /= 2;
    step /= 2;
  }
  const cv::Matx23f to_level(step.real(), -step.imag(), origin.real(), step.imag(), step.real(), origin.imag());
  return warp(levels_[level], to_level, size);
}

}  // namespace FacePlugin
