#pragma once

#include <zandory/zandory.h>

#include <functional>
#include <vector>

#include "platform/runtime.h"

namespace Zandory {

/// The running engine behind the C API. It keeps the host's calls from nesting inside its own.
class Engine {
 public:
  /// Applies the configuration; nothing is loaded and the host is not called yet.
  explicit Engine(const ZandoryConfig& config);
  ~Engine();

  /// Runs `action` now, or at the beginning of the next frame if the engine is in the middle of something.
  void perform(std::function<void()> action);
  void frame(double seconds);

  /// Whether the caller has been called by the engine.
  bool busy() const { return busy_; }

 private:
  void run(const std::function<void()>& action);

  bool busy_ = false;
  std::vector<std::function<void()>> deferred_;
  Runtime runtime_;
};

}  // namespace Zandory
