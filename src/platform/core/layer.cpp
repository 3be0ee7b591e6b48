/*
 * Numbers layers by their place in a shared list of names, which starts with "Standard" as 0.
 */
#include "platform/core/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/global.h"

namespace Zandory {
namespace {

struct LayerNames {
  std::vector<std::string> names{"Standard"};
};

}  // namespace

Layer layer_named(std::string_view name) {
  auto& names = global<LayerNames>().names;
  const auto index = std::ranges::find(names, name) - names.begin();
  // The index reaches 32 only when the list is full and lacks the name.
  if (index == 32) throw std::length_error("there are only 32 layers");
  if (index == std::ssize(names)) names.emplace_back(name);
  return static_cast<Layer>(index);
}

}  // namespace Zandory
