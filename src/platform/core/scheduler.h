#pragma once

#include <memory>
#include <vector>

#include "platform/core/routine.h"

namespace Zandory {

/// Keeps the waiting routines and resumes them. Components reach it through `Component::run`.
class Scheduler {
 public:
  /// Adds `routine` to `owned`, so that its owner can stop it from its very first line, and runs it to its first wait.
  RunningRoutine start(Routine routine, std::vector<RunningRoutine>& owned);

  /// Resumes the routines whose wait ends in this phase of this frame.
  void resume_due(Phase phase);

 private:
  void resume(const std::shared_ptr<Fiber>& fiber);

  std::vector<std::shared_ptr<Fiber>> waiting_;
};

}  // namespace Zandory
