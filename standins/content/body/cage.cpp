/*
 * Turns a half model made of polygons into a whole, finer mesh. Faces hold indices into one vertex
 * list, so vertices are added first and keep their places. The surface is made by mirroring the
 * half, appending a point for each face and edge, moving the old vertices in place and joining all
 * of these into triangles. An open border can also be worked out alone, by the same weights, so
 * that trimmings built on it meet the surface.
 */
#include "body/cage.h"

namespace Content {
namespace {

// A weighted mean of vertices.
struct Mean {
  // Keeps a running mean: the first vertex mixes in at 1 and so replaces the empty start, a second
  // of equal weight at 1/2. The total must be above 0 after the first call.
  void add(const Vertex& other, float weight = 1) {
    total += weight;
    vertex.position = glm::mix(vertex.position, other.position, weight / total);
    vertex.weights = blend(vertex.weights, other.weights, weight / total);
  }

  Vertex vertex;
  float total = 0;
};

struct Edge {
  std::vector<uint32_t> centers;  // of the faces on its sides
  uint32_t middle = 0;
};

}  // namespace

uint32_t Cage::add(vec3 position, Weights weights) {
  // An x of exactly 0 marks the seam, which with_mirror and border test with ==.
  if (std::abs(position.x) < 1e-3f) position.x = 0;
  vertices_.push_back({.position = position, .weights = std::move(weights)});
  return static_cast<uint32_t>(vertices_.size()) - 1;
}

void Cage::quad(const Loop& upper, const Loop& lower, size_t i) {
  const size_t next = (i + 1) % upper.size();
  face({upper[i], lower[i], lower[next], upper[next]});
}

Cage::Loop Cage::bridge(const Loop& upper, Loop lower) {
  for (size_t i = 0; i < upper.size(); ++i) quad(upper, lower, i);
  return lower;
}

Cage Cage::with_mirror() const {
  Cage whole = *this;
  Loop twins;
  for (const Vertex& right : Mesh{.vertices = vertices_}.mirrored().vertices) {
    // A seam vertex is its own twin, as twins.size() is the index being handled. With vertex 0 on
    // the seam and vertex 1 off it, twins becomes {0, 2}.
    twins.push_back(right.position.x == 0 ? twins.size() : whole.add(right.position, right.weights));
  }
  for (Loop corners : faces_) {
    for (uint32_t& corner : corners) corner = twins[corner];
    // Mirroring turns the winding round, and the reversal in cap turns it back.
    whole.cap(corners);
  }
  return whole;
}

Mesh Cage::surface() const {
  const Cage whole = with_mirror();
  Mesh mesh{.vertices = whole.vertices_, .primitives = {{}}};
  const auto append = [&](const Mean& mean) {
    mesh.vertices.push_back(mean.vertex);
    return static_cast<uint32_t>(mesh.vertices.size()) - 1;
  };
  std::map<std::pair<uint32_t, uint32_t>, Edge> edges;
  const auto edge_after = [&](const Loop& corners, size_t i) -> Edge& {
    // Sorting the ends lets both faces at an edge find the same entry, although they run along it
    // in opposite directions.
    return edges[std::minmax(corners[i % corners.size()], corners[(i + 1) % corners.size()])];
  };

  Loop centers;
  for (const Loop& corners : whole.faces_) {
    Mean center;
    for (const uint32_t corner : corners) center.add(whole[corner]);
    centers.push_back(append(center));
    for (size_t i = 0; i < corners.size(); ++i) edge_after(corners, i).centers.push_back(centers.back());
  }

  std::vector<Mean> inner(whole.vertices_.size()), outer(whole.vertices_.size());
  for (auto& [ends, edge] : edges) {
    const bool is_border = edge.centers.size() == 1;
    Mean middle;
    for (const auto& [end, other] : {ends, std::pair(ends.second, ends.first)}) {
      middle.add(whole[end]);
      (is_border ? outer : inner)[end].add(whole[other]);
      for (const uint32_t center : edge.centers) {
        // A face meets a vertex in two edges, so its center counts 2 * 0.5 = 1. An inner vertex
        // with 4 edges totals 4 + 4, which makes its valence 8 / 2 = 4.
        inner[end].add(mesh.vertices[center], 0.5f);
        if (!is_border) middle.add(mesh.vertices[center], 0.5f);
      }
    }
    edge.middle = append(middle);
  }
  for (uint32_t i = 0; i < inner.size(); ++i) {
    const float valence = inner[i].total / 2;
    Mean& mean = outer[i].total > 0 ? outer[i] : inner[i];
    if (mean.total == 0) continue;
    // At valence 4 the old position weighs 8 of 16. On a border it weighs 6 of 8, against two
    // neighbours.
    mean.add(whole[i], outer[i].total > 0 ? 6 : valence * (valence - 2));
    mesh.vertices[i] = mean.vertex;
  }

  for (size_t f = 0; f < centers.size(); ++f) {
    const Loop& corners = whole.faces_[f];
    for (size_t i = 0; i < corners.size(); ++i) {
      const uint32_t before = edge_after(corners, i + corners.size() - 1).middle, after = edge_after(corners, i).middle;
      mesh.primitives[0].triangles.emplace_back(corners[i], after, centers[f]);
      mesh.primitives[0].triangles.emplace_back(corners[i], centers[f], before);
    }
  }
  return mesh.smooth();
}

std::vector<vec3> Cage::border(const Loop& loop) const {
  std::vector<vec3> coarse, fine;
  for (const uint32_t i : loop) coarse.push_back(vertices_[i].position);
  if (coarse.front().x == 0) {
    // Both ends of a half loop lie on the seam and are not mirrored, so 5 points become 8.
    for (size_t i = loop.size() - 2; i > 0; --i) coarse.push_back(coarse[i] * vec3(-1, 1, 1));
  }
  for (size_t i = 0, count = coarse.size(); i < count; ++i) {
    const vec3 before = coarse[(i + count - 1) % count], after = coarse[(i + 1) % count];
    fine.push_back((before + coarse[i] * 6.f + after) / 8.f);
    fine.push_back((coarse[i] + after) / 2.f);
  }
  return fine;
}

}  // namespace Content
