/*
 * Frame times become two kinds of frame rate, one smoothed and one averaged over a cycle, and the
 * hardware's description becomes a byte report that is built once and kept.
 */
#include "debug/readouts.h"

#include "editor/scene_fields.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/device/hardware.h"
#include "platform/ui/screen_line.h"

namespace Zandory {

void FPSDisplay::start() { line_ = add_screen_line(object(), 0, 0.45f); }

void FPSDisplay::update() {
  // Moves a tenth of the way to the newest frame time, so one slow frame shows little: from 0.020
  // s, a frame of 0.120 s gives 0.030 s, which reads 33 FPS and not 8.
  deltaTime += (engine_clock().delta() - deltaTime) * 0.1f;
  if (deltaTime > 0) line_->text = fmt::format("{:.0f} FPS", 1 / deltaTime);
}

namespace CommonUtils {

void FpsCounter::start() {
  mText = object().get<Label>();
  if (!mText) log_error("Text is missing! FpsCounter won't work");
}

void FpsCounter::update() {
  if (!mText) return;
  ++mFrameCount;
  mPassedTime += engine_clock().delta();
  if (mPassedTime < cycle) return;
  // Divides by the time that really passed, since the last frame overshoots the cycle: 61 frames
  // in 1.02 s give 59.8.
  mText->text = fmt::format("{:.1f}", static_cast<float>(mFrameCount) / mPassedTime);
  mFrameCount = 0;
  mPassedTime = 0;
}

void LogPanel::awake() {
  UI::require(logText, "Log Text");
  UI::require(bugNo, "Log No.");
}

const Bytes& SystemInfoCollector::GetInfo() {
  struct Report {
    Bytes info;
  };
  Bytes& info = global<Report>().info;
  if (!info.empty()) return info;

  info.reserve(INIT_SIZE);
  const auto add = [&](std::string_view key, const std::string& value) {
    for (const char32_t character : code_points(fmt::format("{}{}\n", key, value))) {
      // A character outside ASCII becomes one question mark, however many bytes it had.
      info.push_back(character < 128 ? character : '?');
    }
  };
  const Hardware it = describe_hardware();
  add(KEY_OS, it.operating_system);
  add(KEY_DEVICE, device().model + " " + it.name);
  add(KEY_CPU, fmt::format("{} @ {}MHz x {}", it.processor, it.processor_mhz, it.processor_count));
  add(KEY_MEMORY, fmt::format("{:.2f}GB", it.memory_mb / 1024.0));
  add(KEY_GPU, fmt::format("{} {} {}MB", it.graphics_vendor, it.graphics_device, it.graphics_memory_mb));
  add(KEY_GRAPHICS_API, it.graphics_interface + ", Shader Level : " + it.shader_level);
  return info;
}

}  // namespace CommonUtils
}  // namespace Zandory
