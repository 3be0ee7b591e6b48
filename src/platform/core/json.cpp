#include "platform/core/json.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zandory {
namespace {

constexpr int deepest = 64;
/// Members and elements, with the objects and arrays that hold them. Far beyond any list the engine is sent, and the
/// bound on what a tree costs, which is many times its text.
constexpr std::size_t most_entries = 1'000'000;

bool in_bare_word(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

/// Moves the quoted text at the front of `rest` to `strict`, in double quotes.
void take_text(std::string_view& rest, std::string& strict) {
  const char quote = rest.front();
  strict += '"';
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == quote) {
      strict += '"';
      rest.remove_prefix(i + 1);
      return;
    }
    if (rest[i] == '\\' && i + 1 < rest.size()) {
      if (rest[++i] != '\'') strict += '\\';
    } else if (rest[i] == '"') {
      strict += '\\';
    }
    strict += rest[i];
  }
  throw JsonError("a text is not closed");
}

/// Moves the word at the front of `rest` to `strict`, in quotes if it is a key.
void take_word(std::string_view& rest, std::string& strict) {
  const std::string_view word(rest.begin(), std::ranges::find_if_not(rest, in_bare_word));
  rest.remove_prefix(word.size());
  const std::size_t next = rest.find_first_not_of(" \t\r\n");
  const std::string_view quote = next != rest.npos && rest[next] == ':' ? "\"" : "";
  strict.append(quote).append(word).append(quote);
}

/// Also counts the entries before any of them costs memory, and refuses a NUL byte, which would end the text early.
std::string to_strict(std::string_view rest) {
  std::string strict;
  strict.reserve(rest.size());
  std::size_t entries = 0;
  for (int depth = 0; !rest.empty();) {
    const char c = rest.front();
    if (c == '"' || c == '\'') {
      take_text(rest, strict);
    } else if (in_bare_word(c)) {
      take_word(rest, strict);
    } else {
      if (c == '\0') throw JsonError("a NUL byte is not JSON");
      if ((c == '[' || c == '{') && ++depth > deepest) throw JsonError("nested too deeply");
      if ((c == '[' || c == '{' || c == ',') && ++entries > most_entries) {
        throw JsonError(fmt::format("more than {} entries", most_entries));
      }
      if (c == ']' || c == '}') --depth;
      strict += c;
      rest.remove_prefix(1);
    }
  }
  return strict;
}

}  // namespace

JsonValue parse_json(std::string_view text) {
  try {
    return JsonValue::parse(to_strict(text));
  } catch (const JsonValue::exception& error) {
    throw JsonError(error.what());
  }
}

std::string write_json(const JsonValue& value, bool indented) {
  return value.dump(indented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

std::string text_form(const JsonValue& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  return write_json(value);
}

}  // namespace Zandory
