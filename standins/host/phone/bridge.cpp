/*
 * Receives the engine's calls through one handler, records them and looks up their answers in a
 * table. A call is stamped with the current frame, stored, shown to the listener and only then
 * answered, so a listener can still change the answer.
 */
#include "phone/bridge.h"

namespace Zandory::Host {

std::string text_of(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  const std::string* text = std::get_if<std::string>(&value);
  return text ? *text : "";
}

std::string Call::text(std::size_t index) const { return index < arguments.size() ? text_of(arguments[index]) : ""; }

std::string Call::to_string() const {
  std::string line = function + "(";
  for (std::size_t i = 0; i < arguments.size(); ++i) line += (i > 0 ? ", " : "") + text(i);
  return line + ")";
}

Bridge::Bridge() {
  set_handler([this](const std::string& function, std::vector<Value> arguments) {
    const Call call{frame, function, std::move(arguments)};
    calls.push_back(call);
    if (on_call) on_call(call);
    return answer_to(function, call.arguments);
  });
}

// The handler holds a pointer to this bridge, so it must be removed before the bridge goes.
Bridge::~Bridge() { set_handler(nullptr); }

void Bridge::answer(const std::string& function, Value value, const std::optional<Value>& argument) {
  if (argument) {
    answers_[function].by_argument[text_of(*argument)] = std::move(value);
  } else {
    // This replaces the whole entry, with its answers for particular arguments. Set the general
    // answer first and the particular ones after it.
    answers_[function] = {std::move(value)};
  }
}

Value Bridge::answer_to(const std::string& function, const std::vector<Value>& arguments) const {
  const auto answers = answers_.find(function);
  if (answers == answers_.end()) return {};
  const auto& by_argument = answers->second.by_argument;
  // Only the first argument counts, and it is compared as text, so the number 1 and the string "1"
  // find the same answer.
  const auto particular = arguments.empty() ? by_argument.end() : by_argument.find(text_of(arguments.front()));
  return particular == by_argument.end() ? answers->second.general : particular->second;
}

}  // namespace Zandory::Host
