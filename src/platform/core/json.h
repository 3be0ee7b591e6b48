#pragma once

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zandory {

/// A JSON document or a node of one. Objects keep the order of their keys.
using JsonValue = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Reads JSON, allowing texts in single quotes and keys without quotes. Throws `JsonError`, also for nesting deeper
/// than 64, so that code which walks a document may recurse, for more than `most_entries` entries (members and
/// elements, with the objects and arrays that hold them), and for a text (a key or a value, in quotes or not) longer
/// than `longest_text`. Each entry costs a hundred bytes or more in the tree, however short its text, and the reader
/// holds each text three times over while it reads it: the two limits bound what a document costs.
JsonValue parse_json(std::string_view text, std::size_t longest_text = std::string_view::npos,
                     std::size_t most_entries = 1'000'000);

std::string write_json(const JsonValue& value, bool indented = false);

/// A text as it is, a flag as "True" or "False", and anything else as compact JSON.
std::string text_form(const JsonValue& value);

}  // namespace Zandory
