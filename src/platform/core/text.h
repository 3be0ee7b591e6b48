#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Texts are UTF-8. Nothing here depends on the device's language.
namespace Zandory {

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string replace_all(std::string text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trimmed(std::string_view text);
/// Changes ASCII letters only.
std::string lower_case(std::string text);

/// The whole text as a finite decimal number, blanks around it allowed. For `int`, `long`, `float` and `double`.
template <class Number>
std::optional<Number> parse_number(std::string_view text);

/// Stands for bytes that are not UTF-8.
inline constexpr char32_t replacement_character = 0xFFFD;

bool is_utf8(std::string_view text);
std::u32string code_points(std::string_view text);

/// A class's name without its namespaces.
std::string type_name(const std::type_info& type);

}  // namespace Zandory
