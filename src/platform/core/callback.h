#pragma once

#include <functional>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/ref.h"

namespace Zandory {

/// A function tied to an owner: `{this, [this](bool ok) { ... }}`. Calling it does nothing when it is empty or its
/// owner has gone, and an exception in it is logged and ends only that call.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Ref<const Tracked> owner, std::function<void(Args...)> function)
      : owner_(std::move(owner)), function_(std::move(function)) {}

  explicit operator bool() const { return owner_ && function_; }
  bool owned_by(const Tracked* owner) const { return owner_.get() == owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // The call may replace or destroy this callback.
    guarded("A callback", [&] { function(std::forward<Args>(args)...); });
  }

 private:
  Ref<const Tracked> owner_;
  std::function<void(Args...)> function_;
};

}  // namespace Zandory
