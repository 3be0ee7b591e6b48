/*
 * Plays a source as timed camera frames, with at most one background job at a time. `request`
 * starts `prepare` on another thread, which decodes a picture and lays it into `next_`; `update`
 * takes the result through `collect`, swaps it into `frame_`, fills the texture and requests the
 * next. While a job runs, the reader and its buffers belong to it, so `play` collects it before
 * changing the sensor.
 */
#include "platform/device/camera_feed.h"

#include <cstring>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Zandory {
namespace {

/// Lays the scene, whose top row comes first, on the sensor.
void expose(const std::vector<std::uint32_t>& scene, Size size, const Sensor& sensor, Image& frame) {
  std::ptrdiff_t right = sensor.mirror_x ? -1 : 1, up = sensor.mirror_y ? size.width : -size.width;
  // A step along a frame's row moves `column` pixels in the scene, a step to the next row `row`
  // pixels; frame rows go from the bottom up. With a 1280x720 sensor and the top at the right, the
  // scene is 720x1280, `column` -720, `row` -1 and `first` 720 * 1279 + 719 = 921599, the scene's
  // last pixel.
  const std::ptrdiff_t column = sensor.top == Sensor::Top::up ? right : sensor.top == Sensor::Top::right ? up : -up;
  const std::ptrdiff_t row = sensor.top == Sensor::Top::up ? up : sensor.top == Sensor::Top::right ? -right : right;
  const auto [width, height] = sensor.size;
  const std::ptrdiff_t first =
      std::max<std::ptrdiff_t>(0, -column * (width - 1)) + std::max<std::ptrdiff_t>(0, -row * (height - 1));

  if (frame.size != sensor.size) frame = Image(sensor.size);
  constexpr int strip = 32;  // Columns of the frame may be rows of the scene; so many stay in the cache.
  for (int left = 0; left < width; left += strip) {
    for (std::ptrdiff_t y = 0; y < height; ++y) {
      for (std::ptrdiff_t x = left; x < std::min(left + strip, width); ++x) {
        std::memcpy(&frame.rgba[4 * (y * width + x)], &scene[first + y * row + x * column], 4);
      }
    }
  }
}

}  // namespace

void CameraFeed::play(const Sensor& sensor) {
  if (sensor != sensor_) {
    // This asks whether there is a result at all; a result of false only means an unchanged
    // picture. What the job drew is dropped, so the request below forces a redraw.
    if (pending_.valid() && !collect()) return;
    sensor_ = sensor;
    has_new_frame_ = false;
    request(true);
  }
  playing_ = pending_.valid();
}

void CameraFeed::update() {
  has_new_frame_ = false;
  if (!playing_) return;
  constexpr double slack = 1e-4;
  const double now = std::exchange(time_, time_ + engine_clock().delta()) + slack;
  // A live source is only polled, so it never holds up the engine. A file is waited for once its
  // frame is due, however slow the decoding.
  if (reader_.live() ? pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready : now < due_) return;

  const std::optional<bool> changed = collect();
  if (!changed) return;
  if (*changed) {
    std::swap(frame_, next_);
    if (!texture_) texture_ = std::make_shared<Texture>();
    texture_->set_image(frame_);
  }
  has_new_frame_ = true;
  // The next tick of the sensor's rate after `now`; missed ticks are skipped. At 30 a second,
  // 0.1201 gives (3 + 1) / 30 = 0.1333.
  due_ = (std::floor(now * sensor_->frame_rate) + 1) / sensor_->frame_rate;
  request(false);
}

void CameraFeed::request(bool redraw) {
  // The sensor and the time are copied into the job, so later changes to the members do not reach
  // it.
  pending_ = std::async(std::launch::async, &CameraFeed::prepare, this, *sensor_, due_, redraw);
}

bool CameraFeed::prepare(const Sensor& sensor, double time, bool redraw) {
  if (!reader_.advance(time) && !redraw) return false;
  const Size scene = sensor.top == Sensor::Top::up ? sensor.size : Size{sensor.size.height, sensor.size.width};
  reader_.draw(scene, upright_);
  expose(upright_, scene, sensor, next_);
  return true;
}

std::optional<bool> CameraFeed::collect() {
  try {
    // Rethrows what `prepare` threw, and leaves `pending_` invalid either way. Only after it may
    // this thread use `reader_` again.
    const bool changed = pending_.get();
    if (std::exchange(source_size_, reader_.size()) != reader_.size()) {
      log_warning("The camera's stream changed to {}x{}", source_size_.width, source_size_.height);
    }
    return changed;
  } catch (const std::exception& failure) {
    log_fault("The camera has stopped: {}", failure.what());
    playing_ = false;
    return std::nullopt;
  }
}

}  // namespace Zandory
