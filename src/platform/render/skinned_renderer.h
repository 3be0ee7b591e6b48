#pragma once

#include "platform/render/renderer.h"

namespace Zandory {

/// Shows a mesh that joints and blend shapes deform. Each joint is the nearest active object of its name: below this
/// one, else below its parent, and so on up. So an item's mesh, given to an avatar, follows that avatar.
class SkinnedRenderer final : public Renderer {
 public:
  /// Blend shapes that the old and the new mesh both have keep their weight; the others start at 0.
  void set_mesh(std::shared_ptr<const Mesh> mesh) override;

  int shape_count() const { return static_cast<int>(weights_.size()); }
  /// 0 for a shape that the mesh does not have.
  float weight(int shape) const;
  /// Shown as held within 0..100. A shape that the mesh does not have is ignored.
  void set_weight(int shape, float weight);

 private:
  Bounds pose(const PreciseMat4& from_world) override;
  bool bind() override;

  Ref<Object> find_joint(const std::string& name) const;
  /// Brings `deformed_` up to the weights, at the cost of those that changed.
  void apply_shapes();

  std::vector<Ref<Object>> joints_;
  /// The top three rows of each joint's matrix.
  std::vector<Vec4> pose_rows_;

  std::vector<float> weights_;
  /// The share of each shape that `deformed_` holds; empty while it holds none.
  std::vector<float> applied_;
  std::vector<Vertex> deformed_;
  int increments_ = 0;

  GlObject pose_buffer_{GlKind::buffer};
  GlObject deformed_buffer_{GlKind::buffer};
};

}  // namespace Zandory
