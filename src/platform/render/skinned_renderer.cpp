/*
 * Two deformations are combined here. Blend shapes are added to a copy of the vertices on the CPU,
 * while joints become matrices in a uniform buffer for the shader. `pose` computes the matrices
 * and `bind` uploads them along with the vertices, so `pose` for the view being drawn has to come
 * first.
 */
#include "platform/render/skinned_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/render/attributes.h"

namespace Zandory {
namespace {

/// Each increment leaves a rounding error behind, so after this many the vertices start afresh.
constexpr int increments_between_fresh_starts = 600;

// From percent to a fraction: 25 gives 0.25, and both 100 and 130 give 1.
float share_of(float weight) { return std::clamp(weight, 0.0f, 100.0f) / 100; }

}  // namespace

// The base class takes the new mesh last, because `mesh()` must still give the old shapes while
// their names are matched. Emptying `applied_` makes the next deformation start from the new
// vertices, and null joints are searched for again.
void SkinnedRenderer::set_mesh(std::shared_ptr<const Mesh> next) {
  std::vector<float> weights(next ? next->data.shapes.size() : 0);
  for (int shape = 0; next && shape < shape_count(); ++shape) {
    if (weights_[shape] == 0) continue;
    if (const auto same = next->find_shape(mesh()->data.shapes[shape].name)) weights[*same] = weights_[shape];
  }
  weights_ = std::move(weights);
  applied_.clear();
  joints_.assign(next ? next->data.joints.size() : 0, nullptr);
  Renderer::set_mesh(std::move(next));
}

float SkinnedRenderer::weight(int shape) const { return shape >= 0 && shape < shape_count() ? weights_[shape] : 0; }

void SkinnedRenderer::set_weight(int shape, float weight) {
  // A NaN would pass through the clamp and then stick in the deformed vertices.
  if (shape >= 0 && shape < shape_count() && std::isfinite(weight)) weights_[shape] = weight;
}

Bounds SkinnedRenderer::pose(const PreciseMat4& from_world) {
  const Bounds unposed = Renderer::pose(from_world);
  if (joints_.empty()) return unposed;

  Bounds posed;
  // Always 384 rows, the number of joints that the skinned shader is built for, however few the
  // mesh has.
  pose_rows_.resize(std::size_t{3} * most_joints);
  for (std::size_t i = 0; i < joints_.size(); ++i) {
    if (mesh()->joint_bounds()[i].empty()) continue;
    const Joint& joint = mesh()->data.joints[i];
    // A joint once found is kept, even if a nearer one of that name appears. A missing one is
    // looked for at every pose.
    if (!joints_[i]) joints_[i] = find_joint(joint.name);
    // Vertices whose joint is missing stay as they were modelled.
    const Mat4 matrix = joints_[i] ? Mat4(from_world * joints_[i]->transform.precise_matrix()) * joint.inverse_bind
                                   : Mat4(from_world * transform().precise_matrix());
    // GLM indexes columns, so transposing gives access to rows. The fourth is always 0, 0, 0, 1
    // for such a matrix and is left out. Joint 2 fills rows 6 to 8.
    const Mat4 rows = glm::transpose(matrix);
    for (int row = 0; row < 3; ++row) pose_rows_[3 * i + row] = rows[row];
    posed.add(mesh()->joint_bounds()[i].transformed(matrix));
  }
  return posed;
}

bool SkinnedRenderer::bind() {
  // Comes first because it decides whether `applied_` is empty, and with that which vertices are
  // bound.
  apply_shapes();
  mesh()->bind(applied_.empty() ? 0 : deformed_buffer_.name());
  if (joints_.empty()) return false;
  fill_buffer(GL_UNIFORM_BUFFER, pose_buffer_.name(), pose_rows_, GL_STREAM_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, pose_buffer_.name());
  return true;
}

Ref<Object> SkinnedRenderer::find_joint(const std::string& name) const {
  for (Ref<Object> scope = object(); scope; scope = scope->parent()) {
    if (Ref<Object> found = scope->descendant(name, Search::active)) return found;
  }
  return nullptr;
}

void SkinnedRenderer::apply_shapes() {
  if (std::ranges::all_of(weights_, [](float weight) { return weight <= 0; })) return applied_.clear();
  // Compares shares and not weights, so going from 100 to 130 uploads nothing.
  if (std::ranges::equal(weights_, applied_, {}, share_of)) return;

  const MeshData& data = mesh()->data;
  if (applied_.empty() || ++increments_ > increments_between_fresh_starts) {
    // With every applied share back at 0, the loop below adds each shape in full to the original
    // vertices.
    deformed_ = data.vertices;
    applied_.assign(weights_.size(), 0);
    increments_ = 0;
  }
  for (std::size_t shape = 0; shape < weights_.size(); ++shape) {
    const float share = share_of(weights_[shape]);
    // Only the difference is added: going from 0.25 to 0.75 adds half of each offset, and an
    // unchanged shape costs nothing.
    const float change = share - std::exchange(applied_[shape], share);
    if (change == 0) continue;
    for (const auto& [vertex, by] : data.shapes[shape].offsets) {
      deformed_[vertex].position += by.position * change;
      deformed_[vertex].normal += by.normal * change;
    }
  }
  fill_buffer(GL_ARRAY_BUFFER, deformed_buffer_.name(), deformed_, GL_STREAM_DRAW);
}

}  // namespace Zandory
