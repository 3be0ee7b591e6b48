/*
 * Drives a component through its hooks. Changes of state end in refresh, which compares the state
 * wanted now with the last one and calls the hook for the difference, while routines run on the
 * shared scheduler and are stopped once the component expires.
 */
#include "platform/core/component.h"

#include "platform/core/global.h"
#include "platform/core/object.h"
#include "platform/core/scheduler.h"
#include "platform/core/text.h"

namespace Zandory {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame across the wait.
Routine call_after(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

Transform& Component::transform() const { return object_->transform; }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

RunningRoutine Component::run(Routine routine) {
  if (!alive()) return {};
  std::erase_if(routines_, [](const RunningRoutine& running) { return !running; });
  return global<Scheduler>().start(std::move(routine), routines_);
}

RunningRoutine Component::after(Wait wait, std::function<void()> action) {
  return run(call_after(wait, std::move(action)));
}

void Component::stop_routines() {
  for (const RunningRoutine& routine : std::exchange(routines_, {})) routine.stop();
}

void Component::remove() {
  if (shutting_down_) return;
  shut_down();
  expire();
  object_->release(*this);
}

void Component::refresh() {
  if (held_back_) return;
  if (!woken_ && !shutting_down_ && object_->active_in_scene()) {
    // Set before the call, so that a refresh from inside awake does not wake it twice.
    woken_ = true;
    call(&Component::awake);
  }
  const bool active = woken_ && enabled_ && !shutting_down_ && object_->active_in_scene();
  if (active == std::exchange(active_, active)) return;
  call(active ? &Component::on_enable : &Component::on_disable);
}

void Component::shut_down() {
  if (std::exchange(shutting_down_, true)) return;
  // With the flag set, refresh can no longer wake or enable, only disable, so on_disable comes
  // before on_destroy.
  refresh();
  if (woken_) call(&Component::on_destroy);
}

void Component::expire() {
  retire();
  stop_routines();
}

void Component::call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    report_failure(fmt::format("{} on \"{}\"", type_name(typeid(*this)), object_->name), std::current_exception());
  }
}

}  // namespace Zandory
