#include "irises.h"

#include <opencv2/imgproc.hpp>

namespace FacePlugin {
namespace {

constexpr int right_eye = 36, left_eye = 42;

/// The centre of what is darkest between the lids of the eye whose six landmarks begin at `first`.
Point offset_of(const Picture& picture, const Landmarks& landmarks, int first) {
  constexpr int width = 32;
  const Point middle((width - 1) / 2.0f, (width - 1) / 2.0f);
  const Box eye{mean(landmarks, {first, first + 3}), landmarks[first + 3] - landmarks[first]};
  if (eye.size() < 1) return {};

  cv::Mat piece = picture.cut(eye, width);
  // Wipes out the lashes, which are as dark as the iris but thin.
  cv::morphologyEx(piece, piece, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));

  std::array<cv::Point, 6> lids;
  for (int i = 0; i < 6; ++i) {
    const Point pixel = middle + eye.from_picture(landmarks[first + i]) * float{width};
    lids[i] = cv::Point2f(pixel.real(), pixel.imag());
  }
  cv::Mat inside = cv::Mat::zeros(piece.size(), CV_8U), darkness = inside.clone();
  cv::fillConvexPoly(inside, lids, 255);
  cv::subtract(cv::mean(piece, inside), piece, darkness, inside);

  const cv::Moments moments = cv::moments(darkness);
  if (moments.m00 <= 0) return {};
  return (Point(moments.m10 / moments.m00, moments.m01 / moments.m00) - middle) / float{width};
}

/// How much darker than the cheek the darkest blot in an eye is. A shut eye has a dark line, but no blot.
float darkness_of(const Picture& picture, const Landmarks& landmarks, int first, const Box& face) {
  cv::Mat piece = picture.cut(mean(landmarks, {first, first + 3}), face.across / 120.0f, {32, 24});
  cv::morphologyEx(piece, piece, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
  double darkest = 0;
  cv::minMaxLoc(piece(cv::Rect(7, 7, 18, 10)), &darkest);
  const double cheek = cv::mean(piece.rowRange(18, 24))[0];
  return cheek > darkest ? static_cast<float>(1 - darkest / cheek) : 0;
}

}  // namespace

Irises find_irises(const Picture& picture, const Landmarks& landmarks, const Box& face) {
  return {(offset_of(picture, landmarks, left_eye) + offset_of(picture, landmarks, right_eye)) / 2.0f,
          {darkness_of(picture, landmarks, left_eye, face), darkness_of(picture, landmarks, right_eye, face)}};
}

}  // namespace FacePlugin
