#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

// The reference host's plug-in library passes every host function on to one handler.
namespace Zandory::Host {

/// An argument or an answer: nothing (a null text), an integer or flag, or a text.
using Value = std::variant<std::monostate, int, std::string>;
using Handler = std::function<Value(const std::string& function, std::vector<Value> arguments)>;

[[gnu::visibility("default")]] void set_handler(Handler handler);

}  // namespace Zandory::Host
