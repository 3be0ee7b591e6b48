/*
 * Carries a camera frame from its arrival to published results. Taking a frame stores its
 * brightness and starts the tracker in the background; the render step waits for that work, copies
 * out the faces and draws them on the output picture. Both sides share the picture, the tracker
 * and the flags that tell how far a frame has come, so each settles the background work before it
 * touches them.
 */
#include "plugin.h"

#include <cstdio>
#include <opencv2/imgproc.hpp>
#include <utility>

#include "textures.h"

namespace FacePlugin {
namespace {

// The bottom row of the frame comes first, so in 480 rows a landmark at y 0 is drawn in row 479.
void draw_landmarks(cv::Mat& frame, const Face& face) {
  const int radius = std::max(1, static_cast<int>(face.fit().box.size() / 100));
  for (Point point : face.fit().landmarks) {
    cv::circle(frame, cv::Point2f(point.real(), frame.rows - 1 - point.imag()), radius, {80, 255, 120, 255}, cv::FILLED,
               cv::LINE_AA);
  }
}

}  // namespace

Plugin& plugin() {
  static Plugin instance;
  return instance;
}

void Plugin::take(const cv::Mat& frame, bool is_bgra) {
  settle();
  const bool is_grey = frame.channels() == 1;
  picture.assign(frame, is_bgra);
  has_new_picture = true;
  // If tracking cannot start now, the picture stays marked as new, and process() can still track
  // it later.
  if (!paused && tracker && running_mode != TRK_MODE_NONE) {
    has_new_picture = false;
    tracked = true;
    // The settings are captured by value, so a change to the member does not reach a frame under
    // way.
    tracking.begin([this, settings = settings] { tracker->track(picture, settings); });
  }

  if (!wants_output) return;
  if (is_grey || is_bgra) {
    cv::cvtColor(frame, output, is_grey ? cv::COLOR_GRAY2RGBA : cv::COLOR_BGRA2RGBA);
  } else {
    frame.copyTo(output);
  }
}

void Plugin::settle() {
  try {
    tracking.wait();
  } catch (const std::exception& failure) {
    fail(TRK_ERROR_INTERNAL, failure.what());
  }
}

void Plugin::restart(int turns) {
  settle();
  has_new_picture = tracked = false;
  if (tracker) tracker->reset(turns);
  results = {};
}

void Plugin::process() {
  if (const auto package = std::exchange(waiting_package, std::nullopt)) {
    if (auto item = parse_item(*package)) {
      last_item = ++items_created;
      items.emplace(last_item, std::move(*item));
    } else {
      fail(TRK_ERROR_PACKAGE);
    }
  }

  settle();
  // A pause leaves the flags as they are, so a frame already tracked is published by a later call.
  if (paused) return;
  // The mark is cleared only once the other conditions hold; until then the picture keeps waiting.
  if (tracker && running_mode != TRK_MODE_NONE && std::exchange(has_new_picture, false)) {
    tracker->track(picture, settings);  // Taken while the tracker was paused or idle.
  } else if (!tracked) {
    return;
  }
  tracked = false;
  const size_t before = results.faces.size();
  results = {tracker->faces(), tracker->turns(), tracker->lens()};
  if (results.faces.size() != before) log("faces in view: " + std::to_string(results.faces.size()));

  if (output.empty()) return;
  for (const Face& face : results.faces) draw_landmarks(output, face);
  // Flipped after the drawing, so that the landmarks move with the picture.
  if (flip_x) cv::flip(output, output, 1);
  if (flip_y) cv::flip(output, output, 0);
  upload_texture(output_texture, output);
}

void Plugin::fail(TrkError failure, const std::string& detail) {
  error = failure;
  log(trk_GetSystemErrorString(failure) + (detail.empty() ? "" : ": " + detail));
}

void Plugin::log(const std::string& message) const {
  if (debug_callback) debug_callback(message.c_str());
  if (logs) std::fprintf(stderr, "faceplugin: %s\n", message.c_str());
}

}  // namespace FacePlugin
