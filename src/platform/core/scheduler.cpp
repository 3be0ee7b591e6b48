/*
 * Runs coroutines across frames. `start` wraps a routine in a fiber and runs it to its first wait;
 * `Wait` notes on the fiber when and where to go on, and `resume_due` picks up those whose time
 * has come. Scheduler and handles share the fiber through its `stopped` flag.
 */
#include "platform/core/scheduler.h"

#include <optional>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace Zandory {

struct Fiber {
  bool due(Phase now) const {
    const Clock& clock = engine_clock();
    return phase == now && clock.frame() >= first_frame && clock.reached(wake_time);
  }

  /// The outermost routine; its frame owns those it awaits.
  std::optional<Routine> routine;
  // The routine that began the current wait, which may be several awaits below `routine`.
  std::coroutine_handle<> innermost;
  Phase phase = Phase::after_update;
  std::int64_t first_frame = 0;
  double wake_time = 0;
  bool executing = false;
  bool stopped = false;
};

void Wait::await_suspend(Routine::Handle waiting) const {
  const Clock& clock = engine_clock();
  Fiber& fiber = *waiting.promise().fiber;
  fiber.innermost = waiting;
  fiber.phase = phase;
  // An end-of-frame wait may finish in the frame it began; in frame 10 the other phases give 11.
  fiber.first_frame = clock.frame() + (phase == Phase::end_of_frame ? 0 : 1);
  fiber.wake_time = clock.time() + seconds;
}

RunningRoutine::operator bool() const {
  const auto fiber = fiber_.lock();
  return fiber && !fiber->stopped;
}

void RunningRoutine::stop() const {
  const auto fiber = fiber_.lock();
  if (!fiber || std::exchange(fiber->stopped, true)) return;
  // A frame can't be destroyed while it executes; `resume` then does it at the next wait.
  if (!fiber->executing) fiber->routine.reset();
}

RunningRoutine Scheduler::start(Routine routine, std::vector<RunningRoutine>& owned) {
  const auto fiber = std::make_shared<Fiber>();
  routine.handle_.promise().fiber = fiber.get();
  fiber->innermost = routine.handle_;
  fiber->routine.emplace(std::move(routine));
  owned.emplace_back(fiber);
  resume(fiber);
  return RunningRoutine(fiber);
}

void Scheduler::resume_due(Phase phase) {
  std::vector<std::shared_ptr<Fiber>> due;
  // Due fibers leave the list first, since resuming one may append to it.
  std::erase_if(waiting_, [&](const auto& fiber) {
    const bool leaves = fiber->stopped || fiber->due(phase);
    if (leaves) due.push_back(fiber);
    return leaves;
  });
  for (const auto& fiber : due) {
    if (!fiber->stopped) resume(fiber);
  }
}

void Scheduler::resume(const std::shared_ptr<Fiber>& fiber) {
  fiber->executing = true;
  fiber->innermost.resume();
  fiber->executing = false;

  const Routine::Handle outermost = fiber->routine->handle_;
  // An awaited routine's exception is rethrown in its caller, so only the outermost one's failure
  // is left to report.
  if (outermost.promise().failure) report_failure("A routine", outermost.promise().failure);
  if (outermost.done()) fiber->stopped = true;
  if (fiber->stopped) {
    fiber->routine.reset();
  } else {
    waiting_.push_back(fiber);
  }
}

}  // namespace Zandory
