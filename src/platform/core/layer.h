#pragma once

#include <cstdint>
#include <string_view>

namespace Zandory {

/// Every object is on one of 32 layers; cameras and ray casts see the layers of their mask.
enum class Layer : std::uint8_t { standard };

/// The layer of that name, which is given out the first time it is asked for. Throws when all 32 are taken.
Layer layer_named(std::string_view name);

struct LayerMask {
  static constexpr LayerMask all() { return {~std::uint32_t{0}}; }

  template <class... Layers>
  static constexpr LayerMask of(Layers... layers) {
    return {((std::uint32_t{1} << static_cast<int>(layers)) | ... | 0u)};
  }

  constexpr LayerMask without(Layer layer) const { return {bits & ~of(layer).bits}; }
  constexpr bool contains(Layer layer) const { return (bits & of(layer).bits) != 0; }

  std::uint32_t bits = 0;
};

}  // namespace Zandory
