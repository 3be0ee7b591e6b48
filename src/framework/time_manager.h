#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/singleton.h"

namespace Zandory::QFrame {

using TimeTaskDelegate = Callback<>;

struct TimeTask {
  TimeTask(std::string name, float delay, bool repeat, TimeTaskDelegate callback);
  /// One that repeats.
  TimeTask(std::string name, float delay, TimeTaskDelegate callback);

  std::string timeName;
  /// Seconds left.
  float TimeDelay;
  /// What `TimeDelay` is set back to.
  const float TimeDelayOnly;
  bool Repeat;
  const TimeTaskDelegate timeTaskCallBack;
};

/// Named timers that run on frame time. One that does not repeat is removed when it fires.
class TimeManager final : public MonoSingleton<TimeManager> {
 public:
  void AddTimeTask(std::string timeName, float timeDelay, bool repeat, TimeTaskDelegate timeTaskCallback);
  /// Ignores a null task and one that is in the list already.
  void AddTimeTask(std::shared_ptr<TimeTask> timeTask);
  /// Removes the first task of that name.
  bool RemoveTimeTask(std::string_view timeName);

 private:
  void update() override;
  bool listed(const std::shared_ptr<TimeTask>& task) const;

  std::vector<std::shared_ptr<TimeTask>> taskList;
};

}  // namespace Zandory::QFrame
