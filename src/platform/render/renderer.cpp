/*
 * `submit` poses the mesh for a view, drops it when its box is out of sight, and otherwise queues
 * one draw for each part that has a material with a shader. The GL work waits in the queued
 * callbacks, which hold this renderer, the material and the view by address and read `model_view_`
 * when they run. So all of these must still be there, and no other `pose` may come between.
 * Subclasses deform the mesh through `pose` and `bind`.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/core/object.h"

namespace Zandory {
namespace {

/// False only when the whole box lies beyond one side of the view.
bool may_show(const Bounds& in_view, const Mat4& projection) {
  if (in_view.empty()) return false;
  glm::bvec3 all_below(true), all_above(true);
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of `corner` pick the sides: 5 takes the largest x, the smallest y and the largest
    // z.
    const Vec3 point = glm::mix(in_view.min, in_view.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
    const Vec4 clip = projection * Vec4(point, 1);
    all_below = all_below && glm::lessThan(Vec3(clip), Vec3(-clip.w));
    all_above = all_above && glm::greaterThan(Vec3(clip), Vec3(clip.w));
  }
  return !glm::any(all_below || all_above);
}

}  // namespace

std::shared_ptr<Material> Renderer::own_material() {
  // The weak pointer only recognises the copy made earlier. If another material has been put in
  // front since, that one is copied in turn.
  if (shared_material() && shared_material() != own_material_.lock()) {
    materials.front() = materials.front()->copy();
    own_material_ = materials.front();
  }
  return shared_material();
}

void Renderer::submit(const View& view, std::vector<Draw>& draws) {
  if (!mesh_ || materials.empty() || !view.mask.contains(object().layer)) return;
  const Bounds in_view = pose(view.from_world);
  if (!may_show(in_view, view.projection)) return;

  for (std::size_t part = 0; part < mesh_->data.parts.size(); ++part) {
    const Material* material = materials[std::min(part, materials.size() - 1)].get();
    if (!material || !material->shader) continue;
    draws.push_back({material->shader->blends(), 0, in_view.center().z, [this, material, part, &view] {
                       material->use(bind(), model_view_, view.projection);
                       // A mirroring scale has a negative determinant and turns the winding round,
                       // so culling would otherwise remove the front faces.
                       glFrontFace(glm::determinant(glm::mat3(model_view_)) < 0 ? GL_CW : GL_CCW);
                       mesh_->draw(mesh_->data.parts[part]);
                     }});
  }
}

Bounds Renderer::pose(const PreciseMat4& from_world) {
  model_view_ = from_world * transform().precise_matrix();
  return mesh_ ? mesh_->bounds().transformed(model_view_) : Bounds();
}

bool Renderer::bind() {
  mesh_->bind(0);
  return false;
}

}  // namespace Zandory
