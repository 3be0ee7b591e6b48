#pragma once

#include <nlohmann/ordered_map.hpp>
#include <string>

namespace Zandory {

/// Texts by key, in the order they were added.
using TextMap = nlohmann::ordered_map<std::string, std::string>;

}  // namespace Zandory
