#pragma once

#include <cstdlib>
#include <random>

namespace Zandory {

/// The number in that environment variable, for a longer or another run than the usual one.
inline int effort(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::atoi(text) : usual;
}

/// Chance that can be repeated: set ZANDORY_SEED for another run.
class Dice {
 public:
  /// From 0 to `count` - 1.
  std::size_t below(std::size_t count) { return engine_() % count; }
  bool one_in(std::size_t count) { return below(count) == 0; }
  const auto& pick(const auto& choices) { return *std::next(std::begin(choices), below(std::size(choices))); }

 private:
  std::mt19937 engine_{static_cast<unsigned>(effort("ZANDORY_SEED", 1))};
};

}  // namespace Zandory
