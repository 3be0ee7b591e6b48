/*
 * Gathers polygons on the CPU and hands them on as few runs of triangles. `add` moves a polygon to
 * canvas space by the latest `place`, cuts it to that clip rectangle and appends it to one shared
 * vertex list, where a batch is just a starting index. `draw` walks the batches in the order they
 * were added. A round therefore goes `begin`, then `place` and `add` as often as needed, then
 * `draw`.
 */
#include "platform/ui/painter.h"

#include <algorithm>

namespace Zandory {

void Painter::begin(float pixels_to_a_unit) {
  scale_ = pixels_to_a_unit;
  vertices_.clear();
  batches_.clear();
}

void Painter::place(const Mat4& to_canvas, const Rect& clip) {
  to_canvas_ = to_canvas;
  clip_ = clip;
}

void Painter::add(std::span<const Corner> polygon, const std::shared_ptr<Texture>& texture) {
  shape_.assign(polygon.begin(), polygon.end());
  for (Corner& corner : shape_) corner.position = transform_point(to_canvas_, Vec3(corner.position, 0));
  for (const int axis : {0, 1}) {
    cut(axis, clip_.min()[axis], -1);
    cut(axis, clip_.max()[axis], 1);
  }
  // A polygon wholly outside the clip has lost its corners by now. Leaving before the batch is
  // pushed keeps empty batches out of the list.
  if (shape_.size() < 3) return;

  const bool opaque = (!texture || texture->opaque()) &&
                      std::ranges::all_of(shape_, [](const Corner& corner) { return corner.color.a >= 1; });
  // Only the last batch is compared, which keeps the order of adding: textures A, B, A make three
  // batches, not two.
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().opaque != opaque) {
    batches_.push_back({texture, opaque, vertices_.size()});
  }
  // A fan around the first corner: four corners give (0, 1, 2) and (0, 2, 3). This needs a convex
  // shape, and cutting a convex shape leaves it convex.
  for (std::size_t i = 2; i < shape_.size(); ++i) {
    for (const Corner* corner : {&shape_[0], &shape_[i - 1], &shape_[i]}) {
      vertices_.push_back(
          {Vec3(corner->position, 0), corner->uv, glm::clamp(corner->color, 0.0f, 1.0f) * 255.0f + 0.5f});
    }
  }
}

void Painter::draw(const Mat4& to_view) {
  for (std::size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].first : vertices_.size();
    // A software renderer pays for every texel and every blend, so each is asked for only where it shows.
    Material material(!batch.opaque ? "Unlit/Transparent" : batch.texture ? "Unlit/Texture" : "Unlit/Color");
    material.set_texture("_MainTex", batch.texture);
    draw_flat(std::span(vertices_).subspan(batch.first, end - batch.first), material, to_view, Mat4(1));
  }
  batches_.clear();
}

void Painter::cut(int axis, float limit, float side) {
  const auto beyond = [=](const Corner& corner) { return (corner.position[axis] - limit) * side; };
  if (std::ranges::all_of(shape_, [&](const Corner& corner) { return beyond(corner) <= 0; })) return;
  scratch_.clear();
  for (std::size_t i = 0; i < shape_.size(); ++i) {
    const Corner& a = shape_[i];
    const Corner& b = shape_[(i + 1) % shape_.size()];
    if (beyond(a) <= 0) scratch_.push_back(a);
    // The product is negative only when the edge truly crosses. A corner exactly on the limit
    // gives 0 and is kept once, without a second copy of it.
    if (!(beyond(a) * beyond(b) < 0)) continue;
    // With `a` 3 beyond the limit and `b` 1 within it, t is 3 / (3 + 1) = 0.75 of the way from `a`
    // to `b`.
    const float t = beyond(a) / (beyond(a) - beyond(b));
    scratch_.push_back(
        {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), a.color + (b.color - a.color) * t});
  }
  shape_.swap(scratch_);
}

}  // namespace Zandory
