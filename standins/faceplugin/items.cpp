/*
 * Reads a package of text: a header line, then name=value lines that become the parameters of an
 * item.
 */
#include "items.h"

#include <charconv>
#include <sstream>

#include "zandory/faceplugin.h"

namespace FacePlugin {

std::optional<Item> parse_item(std::string_view package) {
  std::istringstream lines{std::string(package)};
  std::string line;
  if (!std::getline(lines, line) || line != TRK_ITEM_HEADER) return std::nullopt;

  Item item;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    // The first equals sign splits the line, so a=b=c gives a the value b=c. A repeated name keeps
    // its last value.
    const size_t equals = line.find('=');
    if (equals == 0 || equals == std::string::npos) return std::nullopt;

    const std::string text = line.substr(equals + 1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must parse: 1.5 becomes a number, while 1.5x stays text.
    const bool is_number = error == std::errc() && end == text.data() + text.size();
    item.parameters[line.substr(0, equals)] = is_number ? Item::Value(std::vector{number}) : text;
  }
  return item;
}

}  // namespace FacePlugin
