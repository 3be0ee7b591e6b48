#pragma once

#include <string_view>

#include "platform/ui/controls.h"

// What tells a developer how the engine and the device are doing.
namespace Zandory {

/// The smoothed frame rate, at the top of the screen.
class FPSDisplay final : public Component {
  void start() override;
  void update() override;

  float deltaTime = 0;
  Ref<Label> line_;
};

namespace CommonUtils {

/// The mean frame rate of each cycle, in its object's label.
class FpsCounter final : public Component {
 public:
  /// In seconds.
  float cycle = 1;

 private:
  void start() override;
  void update() override;

  int mFrameCount = 0;
  float mPassedTime = 0;
  Ref<Label> mText;
};

/// Only checks that it has its widgets.
class LogPanel final : public Component {
 public:
  static constexpr int MAX_DISPLAY_BYTES = 1024;

  Ref<Label> logText;
  Ref<TextInput> bugNo;
  std::string lastLog;

  void Send() {}
  void Save() {}

 private:
  void awake() override;
};

namespace SystemInfoCollector {

inline constexpr std::size_t INIT_SIZE = 1024;
inline constexpr std::string_view KEY_OS = "OS : ", KEY_DEVICE = "Device : ", KEY_CPU = "CPU : ",
                                  KEY_MEMORY = "MEMORY : ", KEY_GPU = "GPU : ", KEY_GRAPHICS_API = "Graphics API : ";

/// A line of ASCII for each key, gathered when first asked for.
const Bytes& GetInfo();

}  // namespace SystemInfoCollector
}  // namespace CommonUtils
}  // namespace Zandory
