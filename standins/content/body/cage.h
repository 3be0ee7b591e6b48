// A coarse polygon model of the figure's left half, which becomes a smooth whole by mirroring and subdivision.
#pragma once

#include "kit/mesh.h"

namespace Content {

class Cage {
 public:
  using Loop = std::vector<uint32_t>;

  uint32_t add(vec3 position, Weights weights);
  const Vertex& operator[](uint32_t index) const { return vertices_[index]; }

  // Corners go counter-clockwise, seen from outside.
  void face(Loop corners) { faces_.push_back(std::move(corners)); }
  // The quad below the edge of `upper` that starts at `i`.
  void quad(const Loop& upper, const Loop& lower, size_t i);
  // Joins two closed loops that run counter-clockwise seen from beyond `upper`, and returns `lower`.
  Loop bridge(const Loop& upper, Loop lower);
  void cap(const Loop& last) { face({last.rbegin(), last.rend()}); }

  // Both halves, joined where x is 0, after one step of Catmull-Clark subdivision.
  Mesh surface() const;
  // Where an open border of the cage lies on that surface. One that starts at x = 0 is half of the whole border.
  std::vector<vec3> border(const Loop& loop) const;

 private:
  Cage with_mirror() const;

  std::vector<Vertex> vertices_;
  std::vector<Loop> faces_;
};

}  // namespace Content
