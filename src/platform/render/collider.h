#pragma once

#include <limits>
#include <optional>

#include "platform/core/object.h"

namespace Zandory {

/// A box in its object's space that rays hit while it is active.
class BoxCollider final : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
};

struct RayHit {
  Ref<Object> object;
  Vec3 point{0};
  float distance = 0;
};

/// The nearest collider that the ray enters.
std::optional<RayHit> raycast(const Ray& ray, float reach = std::numeric_limits<float>::max(),
                              LayerMask mask = LayerMask::all());

}  // namespace Zandory
