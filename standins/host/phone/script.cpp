/*
 * Turns each line of a script into a closure over a phone, and turns the engine's calls into JSON
 * lines. `read_step` converts and checks the arguments while the script is being read, so the
 * closures hold finished values and `run` has only to call them in order. An exception from a step
 * ends the run there.
 */
#include "phone/script.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Zandory::Host {
namespace {

using Json = nlohmann::json;

/// An object or array is taken as its JSON text, which saves a script the escaping.
Value value_of(const Json& json) {
  // A boolean becomes 1 or 0. A fraction such as 1.5 is not an integer and so becomes the text
  // "1.5".
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  if (json.is_number_integer()) return json.get<int>();
  return json.is_string() ? json.get<std::string>() : json.dump();
}

Point point_at(const Json& line, std::size_t index) { return {line.at(index), line.at(index + 1)}; }

void expect_arguments(const Json& line, std::size_t least, std::size_t most) {
  // The command itself is not counted: `["drag", 1, 2, 3, 4]` has size 5 and four arguments.
  if (line.size() - 1 < least || line.size() - 1 > most) throw BadScript("wrong number of arguments");
}

Script::Step read_step(const Json& line) {
  const std::string command = line.at(0);
  // The count is checked only once the name matches, so a wrong count throws instead of falling
  // through to the unknown command.
  const auto is = [&](const char* name, std::size_t least, std::size_t most) {
    if (command == name) expect_arguments(line, least, most);
    return command == name;
  };
  // Returns a copy, so the default may be a temporary.
  const auto optional = [&](std::size_t index, const Json& otherwise) {
    return index < line.size() ? line[index] : otherwise;
  };

  if (is("send", 2, 3)) {
    return [object = line[1].get<std::string>(), operation = line[2].get<std::string>(),
            text = text_of(value_of(optional(3, "")))](Phone& phone) { phone.send(object, operation, text); };
  }
  if (is("answer", 2, 3)) {
    // A null written as the third argument is an empty value to match, which differs from leaving
    // the argument out.
    const auto argument = line.size() > 3 ? std::optional(value_of(line[3])) : std::nullopt;
    return [function = line[1].get<std::string>(), value = value_of(line[2]), argument](Phone& phone) {
      phone.bridge.answer(function, value, argument);
    };
  }
  if (is("wait", 1, 2)) {
    return [function = line[1].get<std::string>(), seconds = optional(2, 10).get<double>()](Phone& phone) {
      if (!phone.wait(function, seconds)) throw WaitRanOut(fmt::format("no {} within {} s", function, seconds));
    };
  }
  if (is("frames", 1, 1)) return [count = line[1].get<int>()](Phone& phone) { phone.frames(count); };
  if (is("tap", 2, 2)) return [place = point_at(line, 1)](Phone& phone) { phone.tap(place); };
  if (is("doubletap", 2, 2)) return [place = point_at(line, 1)](Phone& phone) { phone.double_tap(place); };
  if (is("drag", 4, 4)) {
    return [from = point_at(line, 1), to = point_at(line, 3)](Phone& phone) { phone.drag(from, to); };
  }
  if (is("pinch", 4, 5)) {
    return [centre = point_at(line, 1), from = line[3].get<float>(), to = line[4].get<float>(),
            degrees = optional(5, 0).get<float>()](Phone& phone) { phone.pinch(centre, from, to, degrees); };
  }
  if (is("network", 1, 1)) {
    const int state = line[1];
    if (state < ZANDORY_NO_NETWORK || state > ZANDORY_MOBILE_NETWORK) throw BadScript("the network is 0, 1 or 2");
    // This goes straight to the engine and not through `send`, so a later wait can still find
    // calls from before it.
    return [state](Phone&) { zandory_device_state(ZANDORY_NETWORK, state); };
  }
  if (is("focus", 1, 1)) return [focus = line[1].get<bool>()](Phone&) { zandory_device_state(ZANDORY_FOCUS, focus); };
  if (is("screenshot", 1, 1)) return [path = line[1].get<std::string>()](Phone& phone) { phone.screen.save(path); };
  throw BadScript("there is no command \"" + command + "\"");
}

std::string json_text(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  const std::string* text = std::get_if<std::string>(&value);
  // Bytes that are not valid UTF-8 are replaced, where the default would throw.
  return text ? Json(*text).dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
}

}  // namespace

Script::Script(std::istream& lines) {
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // A blank line is skipped but still counted, so the number in an error matches the script.
    if (line.find_first_not_of(" \t\r") == line.npos) continue;
    try {
      steps_.push_back(read_step(Json::parse(line)));
    } catch (const std::exception& error) {
      // JSON errors and wrong types arrive here too, and leave as `BadScript` with the line
      // number.
      throw BadScript(fmt::format("line {} of the script: {}", number, error.what()));
    }
  }
}

void Script::run(Phone& phone) const {
  for (const Step& step : steps_) step(phone);
}

std::string json_line(const Call& call) {
  std::vector<std::string> arguments;
  for (const Value& argument : call.arguments) arguments.push_back(json_text(argument));
  return fmt::format(R"({{"frame": {}, "call": "{}", "args": [{}]}})", call.frame, call.function,
                     fmt::join(arguments, ", "));
}

}  // namespace Zandory::Host
