#pragma once

#include <memory>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace Zandory {

/// Shows a mesh where its object is. It keeps the mesh and materials alive, whatever becomes of their bundle.
class Renderer : public Drawable {
 public:
  const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
  virtual void set_mesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

  /// One for each part of the mesh, possibly shared with other renderers. The last serves for any further parts, and a
  /// part whose material is null is not drawn.
  std::vector<std::shared_ptr<Material>> materials;

  /// The first of `materials`, or null.
  std::shared_ptr<Material> shared_material() const { return materials.empty() ? nullptr : materials.front(); }
  /// The first material, after making it a copy that is this renderer's alone if it is not that yet. May be null.
  std::shared_ptr<Material> own_material();

  /// In the world, as the mesh is posed now.
  Bounds bounds() { return pose(PreciseMat4(1)); }

  void submit(const View& view, std::vector<Draw>& draws) final;

 protected:
  /// Works out the way from the mesh to a space for the next draws, and gives its bounds there.
  virtual Bounds pose(const PreciseMat4& from_world);
  /// Sets the mesh up for drawing, and says whether joints move it.
  virtual bool bind();

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::weak_ptr<Material> own_material_;
  Mat4 model_view_{1};
};

}  // namespace Zandory
