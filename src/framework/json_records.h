#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/json.h"
#include "platform/core/text.h"

// Maps records to and from JSON by field name. A record lists its fields, and needs no JSON header to do so:
//
//     struct Greeting {
//       std::string id;
//       std::optional<std::vector<int>> marks;
//
//       static void fields(auto& self, auto&& field) {
//         field("id", self.id);
//         field("marks", self.marks);
//       }
//     };
//
// A field is a flag, number, enumeration, text, record, or an optional, vector or text-keyed map of these. Since hosts
// write every value as text, a number may be read from a text and a text from a number.
namespace Zandory {

namespace detail {

template <class T>
concept Record = requires(T& record) {
  T::fields(record, [](const char*, auto&) {});
};

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept Map = requires {
  typename T::mapped_type;
};

inline void expect(bool fits, const char* wanted, const JsonValue& found) {
  if (!fits) throw JsonError(std::string("expected ") + wanted + " but found " + found.type_name());
}

template <class Number>
Number read_number(const JsonValue& json) {
  using Wide = std::conditional_t<std::integral<Number>, long, Number>;
  const std::optional<Wide> number = parse_number<Wide>(text_form(json));
  expect(number && static_cast<Wide>(static_cast<Number>(*number)) == *number, "a number in range", json);
  return static_cast<Number>(*number);
}

}  // namespace detail

/// Fills `value` from `json`. Missing and null members keep what they hold, and unknown ones are ignored. Throws
/// `JsonError` when something does not fit.
template <class T>
void read_record(const JsonValue& json, T& value) {
  if (json.is_null()) return;
  if constexpr (detail::Optional<T>) {
    read_record(json, value.emplace());
  } else if constexpr (std::same_as<T, std::string>) {
    detail::expect(json.is_primitive(), "a text", json);
    value = text_form(json);
  } else if constexpr (std::same_as<T, bool>) {
    const std::string text = lower_case(text_form(json));
    detail::expect(text == "true" || text == "false", "a flag", json);
    value = text == "true";
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(detail::read_number<std::underlying_type_t<T>>(json));
  } else if constexpr (std::is_arithmetic_v<T>) {
    value = detail::read_number<T>(json);
  } else if constexpr (detail::Record<T>) {
    detail::expect(json.is_object(), "an object", json);
    T::fields(value, [&](const char* name, auto& field) {
      if (const auto member = json.find(name); member != json.end()) read_record(*member, field);
    });
  } else if constexpr (detail::Map<T>) {
    detail::expect(json.is_object(), "an object", json);
    for (const auto& [key, member] : json.items()) read_record(member, value[key]);
  } else {
    detail::expect(json.is_array(), "an array", json);
    value.clear();
    for (const JsonValue& element : json) read_record(element, value.emplace_back());
  }
}

/// The record that a JSON text describes. Throws `JsonError`.
template <class T>
T parse_record(std::string_view text) {
  T record{};
  read_record(parse_json(text), record);
  return record;
}

/// Fields come in the order they are listed; an absent value is null.
template <class T>
JsonValue write_record(const T& value) {
  if constexpr (detail::Optional<T>) {
    return value ? write_record(*value) : JsonValue();
  } else if constexpr (std::same_as<T, std::string> || std::is_scalar_v<T>) {
    return value;
  } else if constexpr (detail::Record<T>) {
    JsonValue json = JsonValue::object();
    T::fields(value, [&](const char* name, const auto& field) { json[name] = write_record(field); });
    return json;
  } else if constexpr (detail::Map<T>) {
    JsonValue json = JsonValue::object();
    for (const auto& [key, member] : value) json[key] = write_record(member);
    return json;
  } else {
    JsonValue json = JsonValue::array();
    for (const auto& element : value) json.push_back(write_record(element));
    return json;
  }
}

}  // namespace Zandory
