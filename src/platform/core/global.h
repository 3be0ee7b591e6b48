#pragma once

#include <memory>

namespace Zandory {

namespace detail {
void at_stop(void (*release)());
}

/// The engine's one `T`: made on first use and destroyed when the engine stops, latest first, so that the next start
/// finds nothing left over. State that outlives scenes goes here, never into a plain static. Main thread only.
template <class T>
T& global() {
  static std::unique_ptr<T> instance;
  if (!instance) {
    instance = std::make_unique<T>();
    detail::at_stop([] { instance.reset(); });
  }
  return *instance;
}

/// Destroys every `global`.
void release_globals();

}  // namespace Zandory
