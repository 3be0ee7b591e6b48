#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace Zandory {

/// Base of whatever a `Ref` can point at or a callback can be tied to.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool alive() const { return *alive_; }

 protected:
  Tracked() = default;
  ~Tracked() { retire(); }

  /// From now on every `Ref` to this tests false, though the memory may stay a while longer.
  void retire() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Raised by following an empty `Ref`.
struct MissingReference : std::logic_error {
  MissingReference() : std::logic_error("used an object that is missing or has been destroyed") {}
};

/// A checked weak handle: it tests false once its target is destroyed, and following it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* target) : target_(target), alive_(target ? target->Tracked::alive_ : nullptr) {}

  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}

  template <std::derived_from<T> U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  /// The target, or null. Keep the `Ref`, not the pointer, across frames and waits.
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }

  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }

  T& operator*() const {
    if (T* target = get()) return *target;
    throw MissingReference();
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace Zandory
