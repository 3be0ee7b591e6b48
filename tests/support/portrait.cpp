/*
 * Makes grey frames with faces at known places: `photograph` turns, scales and moves each sitter's
 * portrait onto a plain wall, `on_sensor` lays a frame out as a camera would, and `write_clip`
 * stores frames as video. `portrait_of` makes each portrait, with its pull and shut eyes, once and
 * keeps it; placement comes later and is not part of the key.
 */
#include "support/portrait.h"

#include <fstream>
#include <map>
#include <mutex>
#include <opencv2/imgproc.hpp>
#include <tuple>

#include "platform/device/video_reader.h"

namespace Zandory {
namespace {

/// A portrait, and where its face is, measured by eye.
struct Picture {
  const char* file;
  int side;
  cv::Point2f right_eye, left_eye;
  float face_width;
  bool spectacles;
};
// In the order of `Person`, whose value is the index.
const Picture pictures[] = {
    {"portrait.png", 280, {117.5f, 101}, {160.5f, 103.5f}, 94, false},
    {"second_portrait.png", 300, {116.7f, 115.4f}, {202.5f, 110.4f}, 186, true},
};

constexpr int wall = 190;

cv::Mat load(const Picture& picture) {
  std::vector<std::uint32_t> pixels;
  VideoReader(std::string(ZANDORY_CONTENT_DIR "/") + picture.file).draw({picture.side, picture.side}, pixels);
  cv::Mat grey;
  cv::cvtColor(cv::Mat(picture.side, picture.side, CV_8UC4, pixels.data()), grey, cv::COLOR_RGBA2GRAY);
  return grey;
}

void paint_eyes_shut(cv::Mat& grey, const Picture& picture) {
  // Sizes are given for a face 94 pixels wide; one of 186 nearly doubles them.
  const auto size = [&](float width, float height) { return cv::Size2f(width, height) * (picture.face_width / 94); };
  for (const cv::Point eye : {picture.right_eye, picture.left_eye}) {
    const int skin = grey.at<uchar>(eye.y + static_cast<int>(size(10, 10).height), eye.x) - 25;
    cv::ellipse(grey, eye, size(11, 6), 3, 0, 360, skin, cv::FILLED, cv::LINE_AA);
    cv::ellipse(grey, eye, size(10, 2), 3, 0, 180, 70, 1, cv::LINE_AA);
  }
}

/// The sitter's portrait, as it looks.
const cv::Mat& portrait_of(const Sitter& sitter) {
  static std::mutex mutex;
  static std::map<std::tuple<Person, bool, Pull>, cv::Mat> made;
  static std::map<Person, Landmarks> landmarks;
  // Held while a portrait is made too, as the maps and the detector inside `find_landmarks` are
  // shared. References handed out stay valid, because a std::map does not move its elements.
  const std::lock_guard lock(mutex);
  const std::tuple key{sitter.person, sitter.eyes_shut, sitter.pull};
  if (const auto found = made.find(key); found != made.end()) return found->second;

  const Picture& picture = pictures[static_cast<int>(sitter.person)];
  cv::Mat portrait = load(picture);
  if (sitter.pull != Pull::none) {
    if (!landmarks.contains(sitter.person)) landmarks[sitter.person] = find_landmarks(portrait);
    portrait = pull_face(portrait, landmarks[sitter.person], sitter.pull, picture.spectacles);
  }
  if (sitter.eyes_shut) paint_eyes_shut(portrait, picture);
  return made[key] = portrait;
}

}  // namespace

cv::Mat photograph(const std::vector<Sitter>& sitters, float noise, Size size) {
  cv::Mat frame(size.height, size.width, CV_8U, wall);
  for (const Sitter& sitter : sitters) {
    const Picture& picture = pictures[static_cast<int>(sitter.person)];
    const cv::Point2f eyes = (picture.right_eye + picture.left_eye) / 2;
    // Rows count downwards, so right minus left is the rise. The first portrait's eyes give
    // atan2(-2.5, 43), about -3.3 degrees, so a roll of 0 turns it 3.3 degrees anticlockwise.
    const float own_roll =
        glm::degrees(std::atan2(picture.right_eye.y - picture.left_eye.y, picture.left_eye.x - picture.right_eye.x));
    cv::Mat placement = cv::getRotationMatrix2D(eyes, sitter.roll - own_roll, sitter.width / picture.face_width);
    // The matrix leaves `eyes` in place, so adding the difference brings them to the sitter's. In
    // a frame 1280 high, 700 from the bottom is row 580.
    placement.at<double>(0, 2) += sitter.eyes.x - eyes.x;
    placement.at<double>(1, 2) += static_cast<float>(size.height) - sitter.eyes.y - eyes.y;
    cv::warpAffine(portrait_of(sitter), frame, placement, frame.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  }
  if (noise > 0) {
    // Signed, so that grain darkens as well as brightens; the sum is clamped to 0 to 255.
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
  // The header gives the size once and each frame is written in one piece, so all frames must have
  // the first one's size and rows without gaps.
  file << "YUV4MPEG2 W" << frames.at(0).cols << " H" << frames[0].rows << " F30:1 Cmono\n";
  for (const cv::Mat& frame : frames) (file << "FRAME\n").write(frame.ptr<char>(), frame.size().area());
}

Bytes tracker_model() { return read_file(ZANDORY_CONTENT_DIR "/packaged/tracker/v3.bytes"); }

}  // namespace Zandory
