#pragma once

#include <future>
#include <memory>
#include <optional>

#include "platform/device/video_reader.h"
#include "platform/render/texture.h"

namespace Zandory {

/// How a camera turns what it sees into frames.
struct Sensor {
  /// Where the top of the scene lies in a frame.
  enum class Top { up, left, right };

  Size size{1280, 720};
  float frame_rate = 30;
  Top top = Top::up;
  /// These mirror the scene, not the frame.
  bool mirror_x = false, mirror_y = false;

  bool operator==(const Sensor&) const = default;
};

/// A running camera. A file plays by the engine's clock, so the same frames come on every run; the next one is always
/// being decoded on another thread.
class CameraFeed {
 public:
  /// Opens a picture, which a JPEG's orientation tag turns upright, a video or a capture device. Throws when it
  /// cannot be read.
  explicit CameraFeed(const std::string& source) : reader_(source), source_size_(reader_.size()) {}

  /// Starts, or goes on from where it was paused.
  void play(const Sensor& sensor);
  void pause() { playing_ = has_new_frame_ = false; }
  /// False, too, once the stream has broken off, which is logged.
  bool playing() const { return playing_; }

  /// To be called once in each frame.
  void update();
  /// Whether the latest `update` brought one.
  bool has_new_frame() const { return has_new_frame_; }

  const Image& frame() const { return frame_; }
  /// Always shows `frame`; null before the first.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  void request(bool redraw);
  /// Runs on the other thread. False when the frame is the same as the last.
  bool prepare(const Sensor& sensor, double time, bool redraw);
  /// Waits for `prepare`; nothing when it failed.
  std::optional<bool> collect();

  std::optional<Sensor> sensor_;
  bool playing_ = false;
  bool has_new_frame_ = false;
  double time_ = 0, due_ = 0;
  Image frame_;
  std::shared_ptr<Texture> texture_;

  // The other thread's while `pending_` is.
  VideoReader reader_;
  std::vector<std::uint32_t> upright_;
  Image next_;

  Size source_size_;
  std::future<bool> pending_;  // Last, so that it ends before what it uses is destroyed.
};

}  // namespace Zandory
