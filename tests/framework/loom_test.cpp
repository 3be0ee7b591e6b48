/*
 * Checks when Loom runs the actions queued for the main thread and how it limits and stops its
 * workers. The actions from note() record the frame and their number, frames() moves the engine
 * on, and resetting the runtime shuts it down.
 */
#include "framework/loom.h"

#include <atomic>
#include <latch>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/scenes.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using QFrame::Loom;

struct Dispatcher : EngineTest {
  Loom::Action note() {
    return [this](const std::any& what) { ran.emplace_back(engine_clock().frame(), std::any_cast<int>(what)); };
  }

  // Needs no lock: workers only queue actions, and those run on the main thread.
  std::vector<std::pair<long, int>> ran;
};

TEST_F(Dispatcher, RunsActionsInOrderPastAFailureAndASceneLoad) {
  Loom::QueueOnMainThread(note(), 4, 0.5f);
  Loom::QueueOnMainThread(note(), 1);
  Loom::QueueOnMainThread(
      [&](const std::any&) {
        Loom::QueueOnMainThread(note(), 3);
        throw std::runtime_error("failed on purpose");
      },
      {});
  Loom::QueueOnMainThread(note(), 2);
  scenes().add("Empty", [] {});
  scenes().begin_load("Empty");
  frames(40);
  // 3 was queued by a running action, so it waits for the next frame, although that action then
  // threw. 4 was queued first but is held back by its delay.
  EXPECT_EQ(ran, (decltype(ran){{1, 1}, {1, 2}, {2, 3}, {30, 4}}));
  EXPECT_THAT(faults, ElementsAre(HasSubstr("failed on purpose")));
}

TEST_F(Dispatcher, HoldsAFifthWorkerBackUntilOneEnds) {
  std::latch release(1);
  int sleeps = 0;
  engine_clock().sleeper = [&](std::chrono::milliseconds duration) {
    EXPECT_EQ(duration.count(), 100);
    // Four workers wait on the latch, so the fifth call sleeps. The first sleep opens the latch;
    // without that no worker could end and the test would hang.
    if (sleeps++ == 0) release.count_down();
    std::this_thread::yield();
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(sleeps, 0);
    Loom::RunAsync([&, i] {
      release.wait();
      Loom::QueueOnMainThread(note(), i);
      throw std::runtime_error("swallowed");
    });
  }
  EXPECT_GT(sleeps, 0);
  while (ran.size() < 5) frames();
  runtime.reset();
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Dispatcher, StoppingWaitsForWorkers) {
  std::atomic<bool> finished = false;
  Loom::RunAsync([&] {
    for (int i = 0; i < 1000; ++i) Loom::QueueOnMainThread(note(), i);
    finished = true;
  });
  // Must not return while the worker runs, as the worker still uses this test's variables.
  runtime.reset();
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Zandory
