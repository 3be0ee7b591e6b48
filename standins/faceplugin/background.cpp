/*
 * Runs work on a thread that starts with the first begin() and then sleeps between pieces. begin()
 * hands over work under the mutex, serve() runs it unlocked, and wait() sleeps until busy_ is
 * cleared. One condition variable serves both sides, so each rechecks its own condition on waking.
 */
#include "background.h"

#include <utility>

namespace FacePlugin {

Background::~Background() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    // Set under the lock, or the thread could miss it between checking and falling asleep. Work
    // under way is finished first.
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Background::begin(std::function<void()> work) {
  // If the last piece failed, this throws and the new work is not begun.
  wait();
  if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
  {
    const std::lock_guard lock(mutex_);
    work_ = std::move(work);
    busy_ = true;
  }
  changed_.notify_all();
}

void Background::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  // Clears the failure as it throws, so each is reported once.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Background::serve() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return work_ || stopping_; });
    if (stopping_) return;
    const std::function<void()> work = std::exchange(work_, nullptr);
    lock.unlock();
    std::exception_ptr failure;
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    failure_ = failure;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace FacePlugin
