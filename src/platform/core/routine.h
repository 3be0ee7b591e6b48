#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Zandory {

/// One running routine, with those it is awaiting.
struct Fiber;

/// A coroutine that runs across frames. It does nothing until a component runs it or another routine awaits it; an
/// awaited routine runs inside its caller, which goes on the moment it ends and receives its exception.
///
/// A routine takes its arguments by value, and a capturing lambda is never one. Give a lambda or a braced record a
/// name before passing it in a `co_await` expression: GCC 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }

  Handle await_suspend(Handle caller) const {
    handle_.promise().fiber = caller.promise().fiber;
    handle_.promise().caller = caller;
    return handle_;
  }

  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class Scheduler;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Where in a frame waiting routines go on.
enum class Phase { after_update, tweens, end_of_frame };

/// What a routine awaits to let frames pass. Routines due together go on in the order in which they began to wait.
struct [[nodiscard]] Wait : std::suspend_always {
  Wait(Phase phase, double seconds) : phase(phase), seconds(seconds) {}

  void await_suspend(Routine::Handle waiting) const;

  Phase phase;
  double seconds;
};

/// Goes on after the next frame's updates.
inline Wait next_frame() { return {Phase::after_update, 0}; }
/// Goes on after the updates of the first later frame by which that much engine time has passed.
inline Wait seconds(float duration) { return {Phase::after_update, duration}; }
/// Goes on once the screen has next been drawn.
inline Wait end_of_frame() { return {Phase::end_of_frame, 0}; }

/// Names a routine that was started, without keeping it alive.
class RunningRoutine {
 public:
  RunningRoutine() = default;
  explicit RunningRoutine(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

  /// False once it has ended or been stopped.
  explicit operator bool() const;

  /// Ends it at its wait and destroys its locals. One that is executing right now goes on to its next wait first.
  void stop() const;

 private:
  std::weak_ptr<Fiber> fiber_;
};

}  // namespace Zandory
