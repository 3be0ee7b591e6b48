/*
 * Counts a list of shared timers down by the frame time and calls those that reach zero. Adding,
 * removing and updating work on the same list, and callbacks may change it while an update runs.
 */
#include "framework/time_manager.h"

#include <algorithm>

#include "platform/core/clock.h"

namespace Zandory::QFrame {

TimeTask::TimeTask(std::string name, float delay, bool repeat, TimeTaskDelegate callback)
    : timeName(std::move(name)),
      TimeDelay(delay),
      TimeDelayOnly(delay),
      Repeat(repeat),
      timeTaskCallBack(std::move(callback)) {}

TimeTask::TimeTask(std::string name, float delay, TimeTaskDelegate callback)
    : TimeTask(std::move(name), delay, true, std::move(callback)) {}

void TimeManager::AddTimeTask(std::string timeName, float timeDelay, bool repeat, TimeTaskDelegate timeTaskCallback) {
  AddTimeTask(std::make_shared<TimeTask>(std::move(timeName), timeDelay, repeat, std::move(timeTaskCallback)));
}

void TimeManager::AddTimeTask(std::shared_ptr<TimeTask> timeTask) {
  // A task listed twice would be counted down twice a frame. Names are not compared, so several
  // tasks may share one.
  if (timeTask && !listed(timeTask)) taskList.push_back(std::move(timeTask));
}

bool TimeManager::RemoveTimeTask(std::string_view timeName) {
  const auto task = std::ranges::find_if(taskList, [&](const auto& task) { return task->timeName == timeName; });
  if (timeName.empty() || task == taskList.end()) return false;
  taskList.erase(task);
  return true;
}

void TimeManager::update() {
  for (const auto& task : std::vector(taskList)) {  // A copy: callbacks may add and remove tasks.
    // Skips a task that an earlier callback in this pass has removed. The copied pointers also
    // keep a task alive while its own callback removes it.
    if (!listed(task)) continue;
    task->TimeDelay -= engine_clock().delta();
    if (task->TimeDelay > 0) continue;
    task->timeTaskCallBack();
    if (task->Repeat) {
      // Time overshot is not carried over: with a delay of 1 and frames of 0.3 the task fires on
      // the fourth frame at -0.2, then starts again from 1.
      task->TimeDelay = task->TimeDelayOnly;
    } else {
      std::erase(taskList, task);
    }
  }
}

bool TimeManager::listed(const std::shared_ptr<TimeTask>& task) const { return std::ranges::count(taskList, task) > 0; }

}  // namespace Zandory::QFrame
