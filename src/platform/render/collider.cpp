#include "platform/render/collider.h"

#include "platform/core/world.h"

namespace Zandory {

std::optional<RayHit> raycast(const Ray& ray, float reach, LayerMask mask) {
  std::optional<RayHit> nearest;
  for (const Ref<BoxCollider>& box : world().active<BoxCollider>()) {
    const Mat4 to_world = box->transform().matrix();
    if (!mask.contains(box->object().layer) || glm::determinant(to_world) == 0) continue;
    // The direction is not normalised again, so that distances along the ray stay those of the world.
    const Mat4 to_box = glm::inverse(to_world);
    const Ray inside{transform_point(to_box, ray.origin), transform_vector(to_box, ray.direction)};
    const std::optional<float> distance =
        Bounds{box->center - box->size / 2.0f, box->center + box->size / 2.0f}.entry(inside);
    if (!distance || *distance > reach) continue;
    reach = *distance;
    nearest = RayHit{box->object(), ray.at(reach), reach};
  }
  return nearest;
}

}  // namespace Zandory
