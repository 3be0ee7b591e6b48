#include "platform/core/json.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zandory {
namespace {

constexpr int deepest = 64;
bool in_bare_word(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

/// Where the text is rewritten as strict JSON. Until a rewrite is `needed`, nothing is copied.
struct Strict {
  std::size_t longest_text;
  std::size_t most_entries;
  std::string text;
  bool copying = false;
  bool needed = false;

  void append(std::string_view part) {
    if (copying) text += part;
  }
  void append(char c) {
    if (copying) text += c;
  }
  void differ() { needed = true; }
};

/// Moves the quoted text at the front of `rest` to `strict`, in double quotes.
void take_text(std::string_view& rest, Strict& strict) {
  const char quote = rest.front();
  if (quote != '"') strict.differ();
  strict.append('"');
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == quote) {
      strict.append('"');
      rest.remove_prefix(i + 1);
      return;
    }
    if (i > strict.longest_text) throw JsonError(fmt::format("a text is longer than {} bytes", strict.longest_text));
    if (rest[i] == '\\' && i + 1 < rest.size()) {
      if (rest[++i] != '\'') {
        strict.append('\\');
      } else {
        strict.differ();
      }
    } else if (rest[i] == '"') {
      strict.append('\\');
    }
    strict.append(rest[i]);
  }
  throw JsonError("a text is not closed");
}

/// Moves the word at the front of `rest` to `strict`, in quotes if it is a key.
void take_word(std::string_view& rest, Strict& strict) {
  const std::string_view word(rest.begin(), std::ranges::find_if_not(rest, in_bare_word));
  if (word.size() > strict.longest_text) {
    throw JsonError(fmt::format("a text is longer than {} bytes", strict.longest_text));
  }
  rest.remove_prefix(word.size());
  const std::size_t next = rest.find_first_not_of(" \t\r\n");
  const std::string_view quote = next != rest.npos && rest[next] == ':' ? "\"" : "";
  if (!quote.empty()) strict.differ();
  strict.append(quote);
  strict.append(word);
  strict.append(quote);
}

/// Also counts the entries before any of them costs memory, and refuses a NUL byte, which would end the text early.
void to_strict(std::string_view rest, Strict& strict) {
  if (strict.copying) strict.text.reserve(rest.size());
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
      if ((c == '[' || c == '{' || c == ',') && ++entries > strict.most_entries) {
        throw JsonError(fmt::format("more than {} entries", strict.most_entries));
      }
      if (c == ']' || c == '}') --depth;
      strict.append(c);
      rest.remove_prefix(1);
    }
  }
}

}  // namespace

JsonValue parse_json(std::string_view text, std::size_t longest_text, std::size_t most_entries) {
  try {
    // Text that is strict already, as a server's is, is read where it lies rather than copied.
    Strict strict{longest_text, most_entries};
    to_strict(text, strict);
    if (!strict.needed) return JsonValue::parse(text);
    strict.copying = true;
    to_strict(text, strict);
    return JsonValue::parse(strict.text);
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
