#pragma once

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/global.h"
#include "platform/core/native_library.h"

namespace Zandory {

struct HostLibrary {
  NativeLibrary library{"libZandoryOrvelPlugin.so"};
};

/// A text on its way to the host: a copy of its own, or null when it is absent.
class HostText {
 public:
  HostText(const char* text) : copy_(text ? strdup(text) : nullptr, std::free) {}
  HostText(const std::string& text) : HostText(text.c_str()) {}
  HostText(std::string_view text) : HostText(std::string(text)) {}
  HostText(const std::optional<std::string>& text) : HostText(text ? text->c_str() : nullptr) {}

  operator const char*() const { return copy_.get(); }

 private:
  std::unique_ptr<char, void (*)(void*)> copy_;
};

/// One function of the host's library, called with the engine's own types. `Number` is what an integer result means.
template <class Signature, class Number = int>
struct HostFunction;

template <class Result, class... Args, class Number>
struct HostFunction<Result(Args...), Number> {
  auto operator()(std::conditional_t<std::is_pointer_v<Args>, HostText, Args>... args) const {
    const auto function = global<HostLibrary>().library.find<Result(Args...)>(name);
    if constexpr (std::is_void_v<Result>) {
      function(args...);
    } else if constexpr (std::is_pointer_v<Result>) {
      const std::unique_ptr<char, void (*)(void*)> text(function(args...), std::free);
      return text ? std::optional<std::string>(text.get()) : std::nullopt;
    } else {
      return static_cast<Number>(function(args...));
    }
  }

  const char* name;
};

}  // namespace Zandory
