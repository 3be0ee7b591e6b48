#pragma once

#include <any>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/component.h"

namespace Zandory::QFrame {

/// The way work leaves the main thread and comes back. A worker touches no engine object: it passes its result to an
/// action queued for the main thread, which checks its `Ref`s there. The engine waits for workers when it stops.
class Loom final : public Component {
 public:
  using Action = std::function<void(const std::any& param)>;

  static constexpr int maxThreads = 4;

  /// The dispatcher, made on first use and kept across scenes; empty once it has been disabled.
  static Ref<Loom> Current();
  static void Initialize();

  /// Runs `action` in the dispatcher's next frame pass, or the first one `time` seconds from now. Without a delay this
  /// may be called from a worker.
  static void QueueOnMainThread(Action action, std::any param, float time = 0);

  /// Runs `a` on a worker and swallows its failure. While `maxThreads` are busy the caller, which must be the main
  /// thread, sleeps in steps of 100 ms.
  static void RunAsync(std::function<void()> a);
  /// Whether `maxThreads` actions are running, so that `RunAsync` would wait for one of them to end.
  static bool busy();

 private:
  struct NoDelayedQueueItem {
    Action action;
    std::any param;
  };

  struct DelayedQueueItem : NoDelayedQueueItem {
    double time;
  };

  void awake() override;
  void update() override;
  void on_disable() override;
  void on_destroy() override;

  std::mutex actions_lock_;
  std::vector<NoDelayedQueueItem> _actions;
  /// Main thread only, so it needs no lock.
  std::vector<DelayedQueueItem> _delayed;
};

}  // namespace Zandory::QFrame
