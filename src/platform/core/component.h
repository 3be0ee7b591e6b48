#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/signal.h"

namespace Zandory {

class Object;
class Transform;

/// A piece of behaviour on an object. Its life, in order:
///
///     awake        once, when its object is first active; in a scene or template, once all of that is built
///     on_enable    whenever it becomes `active`
///     start        once, at the beginning of the first frame in which it is active
///     update       every frame while active
///     on_disable   whenever it stops being active
///     on_destroy   once, if it ever woke
///
/// An exception in one of these is logged and ends only that call. Public fields are set by the scene or template.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  /// Not to be used in a constructor.
  Object& object() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Awake and enabled, on an object that is active in the scene.
  bool active() const { return active_; }

  /// Runs `routine` at once, up to its first wait. It goes on, active or not, until it ends, is stopped, or this
  /// component is destroyed.
  RunningRoutine run(Routine routine);
  /// Calls `action` from a routine of this component that first waits for `wait`.
  RunningRoutine after(Wait wait, std::function<void()> action);
  void stop_routines();

  /// Takes this component off its object at once. Its memory lasts to the end of the frame, so it may be the caller.
  void remove();

 protected:
  Component() = default;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}

  /// Offers an operation to the host, which names this component's object: `on_message("Logout", &Home::Logout)`.
  template <class T>
  void on_message(std::string_view operation, void (T::*handler)()) {
    messages_.push_back({std::string(operation), false, [=, this](const std::string&) { (self<T>().*handler)(); }});
  }

  template <class T>
  void on_message(std::string_view operation, void (T::*handler)(const std::string&)) {
    messages_.push_back({std::string(operation), true, std::bind_front(handler, &self<T>())});
  }

 private:
  friend class Object;
  friend class World;

  struct Message {
    std::string operation;
    bool takes_text;
    std::function<void(const std::string&)> handler;
  };

  template <class T>
  T& self() {
    return static_cast<T&>(*this);
  }

  /// Wakes, enables or disables the component, whichever its state and its object's call for.
  void refresh();
  void shut_down();
  void expire();
  void call(void (Component::*hook)());

  Object* object_ = nullptr;
  std::vector<RunningRoutine> routines_;
  std::vector<Message> messages_;
  bool enabled_ = true;
  bool held_back_ = true;
  bool woken_ = false;
  bool active_ = false;
  bool started_ = false;
  bool shutting_down_ = false;
};

}  // namespace Zandory
