/*
 * Text helpers that work on bytes and ASCII, so results don't vary with the locale. Both UTF-8
 * functions rest on one strict decoder that consumes input as it goes.
 */
#include "platform/core/text.h"

#include <cxxabi.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace Zandory {
namespace {

/// Takes one character off the front of `text`, or at least one byte when that is not well-formed.
std::optional<char32_t> take_code_point(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The count of leading one bits is 0 for ASCII, 1 for a stray continuation byte, and otherwise
  // the sequence length: 0xE2 gives 3.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return std::nullopt;

  // Keeps the lead's payload bits. For E2 82 AC that is 2, then 0x82, then 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is not consumed, so the next call starts with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Smallest code by length, to refuse overlong forms: C0 80 decodes to 0, below 0x80.
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < smallest[length] || code > 0x10FFFF || surrogate) return std::nullopt;
  return code;
}

}  // namespace

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` matches everywhere, so the loop would never end.
  if (from.empty()) return text;
  // Goes on behind the inserted text, so replacing "a" with "aa" ends too.
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string lower_case(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return text;
}

template <class Number>
std::optional<Number> parse_number(std::string_view text) {
  text = trimmed(text);
  // `from_chars` takes no leading plus. In "+-5" it is left in place, so that parsing fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses leftovers as in "12px", values out of range, and the "inf" and "nan" that `from_chars`
  // accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

template std::optional<int> parse_number(std::string_view);
template std::optional<long> parse_number(std::string_view);
template std::optional<float> parse_number(std::string_view);
template std::optional<double> parse_number(std::string_view);

bool is_utf8(std::string_view text) {
  while (!text.empty()) {
    if (!take_code_point(text)) return false;
  }
  return true;
}

std::u32string code_points(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes += take_code_point(text).value_or(replacement_character);
  return codes;
}

std::string type_name(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = readable ? readable.get() : type.name();
  // Searches backwards from the first '<', so scopes within template arguments don't count:
  // "A::Box<B::C>" gives "Box<B::C>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace Zandory
