#pragma once

#include <memory>
#include <vector>

#include "platform/core/callback.h"

namespace Zandory {

/// An event with any number of listeners, called in the order they connected. A listener goes when its owner does.
/// While it is raised, a listener that is removed is no longer called and one that is added waits for the next time.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void connect(Ref<const Tracked> owner, std::function<void(Args...)> listener) {
    connect(Listener(std::move(owner), std::move(listener)));
  }

  void connect(Callback<Args...> listener) {
    std::erase_if(listeners_, [](const auto& other) { return !*other; });
    listeners_.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  /// Removes every listener that `owner` connected.
  void disconnect(const Tracked* owner) {
    for (const auto& listener : listeners_) {
      if (listener->owned_by(owner)) *listener = nullptr;
    }
  }

  void disconnect_all() {
    for (const auto& listener : listeners_) *listener = nullptr;
  }

  void raise(Args... args) const {
    const auto listeners = listeners_;  // A listener may change the list, or destroy the signal.
    for (const auto& listener : listeners) (*listener)(args...);
  }

 private:
  using Listener = Callback<Args...>;

  std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace Zandory
