#include "framework/loom.h"

#include <atomic>
#include <future>

#include "platform/core/clock.h"
#include "platform/core/object.h"

namespace Zandory::QFrame {
namespace {

using namespace std::chrono_literals;

/// Exists before the first worker starts and until the last has ended, so workers may use the two atomics.
struct Shared {
  std::atomic<Loom*> _current = nullptr;
  std::atomic<int> numThreads = 0;
  bool initialized = false;
  std::vector<std::future<void>> workers;
};

}  // namespace

Ref<Loom> Loom::Current() {
  Initialize();
  return global<Shared>()._current.load();
}

void Loom::Initialize() {
  if (global<Shared>().initialized) return;
  global<Shared>().initialized = true;
  Object& object = Object::create("Loom");
  object.keep_across_scenes();
  object.add<Loom>();
}

void Loom::QueueOnMainThread(Action action, std::any param, float time) {
  Initialize();
  Loom* loom = global<Shared>()._current;
  if (!loom) return;
  if (time != 0) {
    loom->_delayed.push_back({{std::move(action), std::move(param)}, engine_clock().time() + time});
    return;
  }
  const std::scoped_lock lock(loom->actions_lock_);
  loom->_actions.push_back({std::move(action), std::move(param)});
}

void Loom::RunAsync(std::function<void()> a) {
  Initialize();
  Shared& shared = global<Shared>();
  while (shared.numThreads >= maxThreads) engine_clock().sleep(100ms);

  std::erase_if(shared.workers, [](const auto& worker) { return worker.wait_for(0s) == std::future_status::ready; });
  ++shared.numThreads;
  shared.workers.push_back(std::async(std::launch::async, [&shared, a = std::move(a)]() mutable {
    try {
      std::exchange(a, nullptr)();
    } catch (...) {
      // The log belongs to the main thread, so a worker that wants its failure known queues it as its result.
    }
    --shared.numThreads;
  }));
}

bool Loom::busy() { return global<Shared>().numThreads >= maxThreads; }

void Loom::awake() {
  Shared& shared = global<Shared>();
  shared._current = this;
  if (!shared.initialized) shared.initialized = true;  // Once set, workers may be reading it.
}

void Loom::update() {
  // Both lists are taken before anything runs, so that whatever an action queues waits for the next pass.
  std::vector<NoDelayedQueueItem> pass;
  {
    const std::scoped_lock lock(actions_lock_);
    pass.swap(_actions);
  }
  std::erase_if(_delayed, [&](const DelayedQueueItem& item) {
    const bool due = engine_clock().reached(item.time);
    if (due) pass.push_back({item.action, item.param});
    return due;
  });
  for (const NoDelayedQueueItem& item : pass) guarded("A queued action", [&] { item.action(item.param); });
}

void Loom::on_disable() {
  Loom* self = this;
  global<Shared>()._current.compare_exchange_strong(self, nullptr);
}

void Loom::on_destroy() { global<Shared>().workers.clear(); }

}  // namespace Zandory::QFrame
