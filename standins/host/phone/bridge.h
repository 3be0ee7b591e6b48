#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plugin/plugin.h"

namespace Zandory::Host {

/// A call that the engine made.
struct Call {
  long frame = 0;
  std::string function;
  std::vector<Value> arguments;

  /// That argument as text; "" when it is null or missing.
  std::string text(std::size_t index = 0) const;
  /// Such as `_orvelRenderResult(a.png, 1)`.
  std::string to_string() const;
};

/// The host's end of the plug-in library: it records each call and answers queries from a table. One at a time.
class Bridge {
 public:
  Bridge();
  Bridge(const Bridge&) = delete;
  ~Bridge();

  /// Answers that query so from now on; with an `argument`, only when it is asked with that one.
  void answer(const std::string& function, Value value, const std::optional<Value>& argument = std::nullopt);
  /// What the query would be answered with.
  Value answer_to(const std::string& function, const std::vector<Value>& arguments = {}) const;

  /// Stamped on the calls.
  long frame = 0;
  std::vector<Call> calls;
  /// Told of each call while the engine waits for it to return.
  std::function<void(const Call&)> on_call;

 private:
  struct Answers {
    Value general;
    std::map<std::string, Value> by_argument;
  };

  std::map<std::string, Answers> answers_;
};

/// "" for nothing.
std::string text_of(const Value& value);

}  // namespace Zandory::Host
