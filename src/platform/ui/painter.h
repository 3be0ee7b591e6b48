#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/render/flat.h"

namespace Zandory {

/// Gathers a canvas's shapes into as few draws as their textures allow.
class Painter {
 public:
  struct Corner {
    Vec2 position{0};
    Vec2 uv{0};
    Color color = white;
  };

  void begin(float pixels_to_a_unit);
  /// Says how the shapes that follow get onto the canvas, and what they are cut to there.
  void place(const Mat4& to_canvas, const Rect& clip);
  /// A convex polygon; without a texture it is plain colour.
  void add(std::span<const Corner> polygon, const std::shared_ptr<Texture>& texture);
  /// Draws what has been added, and lets go of its textures.
  void draw(const Mat4& to_view);

  float pixels_to_a_unit() const { return scale_; }

 private:
  struct Batch {
    std::shared_ptr<Texture> texture;
    bool opaque;
    std::size_t first;
  };

  /// Keeps the part of `shape_` whose coordinate on `axis`, times `side`, is at most `limit` times `side`.
  void cut(int axis, float limit, float side);

  float scale_ = 1;
  Mat4 to_canvas_{1};
  Rect clip_;
  std::vector<Corner> shape_, scratch_;
  std::vector<FlatVertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace Zandory
