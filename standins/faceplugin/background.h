// One thread of the plug-in's own that does one piece of work at a time.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace FacePlugin {

/// One thread for every piece of work, rather than a new one for each frame.
class Background {
 public:
  Background() = default;
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background();

  /// Waits for the last piece of work, then begins `work`.
  void begin(std::function<void()> work);
  /// Waits until the last piece of work has ended, and throws what it threw.
  void wait();

 private:
  void serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> work_;
  std::exception_ptr failure_;
  bool busy_ = false, stopping_ = false;
  std::thread thread_;
};

}  // namespace FacePlugin
