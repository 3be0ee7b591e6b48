#include "support/portrait.h"

#include <fstream>
#include <opencv2/imgproc.hpp>

#include "platform/device/video_reader.h"

namespace Zandory {
namespace {

// Measured by eye on the portrait.
constexpr int side = 280;
const cv::Point2f right_eye(117.5f, 101), left_eye(160.5f, 103.5f);
constexpr float face_width = 94;

constexpr int wall = 190;

cv::Mat load_portrait(bool eyes_shut) {
  std::vector<std::uint32_t> pixels;
  VideoReader(ZANDORY_CONTENT_DIR "/portrait.png").draw({side, side}, pixels);
  cv::Mat grey;
  cv::cvtColor(cv::Mat(side, side, CV_8UC4, pixels.data()), grey, cv::COLOR_RGBA2GRAY);
  if (!eyes_shut) return grey;
  for (const cv::Point eye : {right_eye, left_eye}) {
    cv::ellipse(grey, eye, {11, 6}, 3, 0, 360, grey.at<uchar>(eye.y + 10, eye.x) - 25, cv::FILLED, cv::LINE_AA);
    cv::ellipse(grey, eye, {10, 2}, 3, 0, 180, 70, 1, cv::LINE_AA);
  }
  return grey;
}

}  // namespace

cv::Mat photograph(const std::vector<Sitter>& sitters, float noise) {
  static const cv::Mat portraits[] = {load_portrait(false), load_portrait(true)};
  const cv::Point2f eyes = (right_eye + left_eye) / 2;
  const float own_roll = glm::degrees(std::atan2(right_eye.y - left_eye.y, left_eye.x - right_eye.x));

  cv::Mat frame(portrait_frame.height, portrait_frame.width, CV_8U, wall);
  for (const Sitter& sitter : sitters) {
    cv::Mat placement = cv::getRotationMatrix2D(eyes, sitter.roll - own_roll, sitter.width / face_width);
    placement.at<double>(0, 2) += sitter.eyes.x - eyes.x;
    placement.at<double>(1, 2) += static_cast<float>(portrait_frame.height) - sitter.eyes.y - eyes.y;
    cv::warpAffine(portraits[sitter.eyes_shut], frame, placement, frame.size(), cv::INTER_LINEAR,
                   cv::BORDER_TRANSPARENT);
  }
  if (noise > 0) {
    cv::Mat grain(frame.size(), CV_8S);
    cv::randn(grain, 0, noise);
    cv::add(frame, grain, frame, cv::noArray(), CV_8U);
  }
  return frame;
}

cv::Mat on_sensor(const cv::Mat& frame, int turns) {
  cv::Mat turned = frame, flipped, rgba;
  for (int turn = 0; turn < turns; ++turn) {
    cv::Mat next;
    cv::rotate(turned, next, cv::ROTATE_90_COUNTERCLOCKWISE);
    turned = next;
  }
  cv::flip(turned, flipped, 0);
  cv::cvtColor(flipped, rgba, cv::COLOR_GRAY2RGBA);
  return rgba;
}

void write_clip(const std::string& path, const std::vector<cv::Mat>& frames) {
  std::ofstream file(path, std::ios::binary);
  file << "YUV4MPEG2 W" << frames.at(0).cols << " H" << frames[0].rows << " F30:1 Cmono\n";
  for (const cv::Mat& frame : frames) (file << "FRAME\n").write(frame.ptr<char>(), frame.size().area());
}

Bytes tracker_model() { return read_file(ZANDORY_CONTENT_DIR "/packaged/tracker/v3.bytes"); }

}  // namespace Zandory
