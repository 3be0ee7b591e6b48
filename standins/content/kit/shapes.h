// Smooth surfaces to model with. Each is one primitive of the plain material, with normals and uv in 0..1.
#pragma once

#include "kit/mesh.h"

namespace Content {

// A sheet of quads. Seen from outside, u runs to the right and v down, as in a picture. `shape` gets a vertex whose uv
// is (u, v) and fills in its position and whatever else it likes. Edges that meet, and poles, are shaded smoothly.
Mesh grid(int columns, int rows, const std::function<void(Vertex& vertex, float u, float v)>& shape);

// The same when only the position is of interest.
Mesh surface(int columns, int rows, const std::function<vec3(float u, float v)>& position);

// The sheet through rows of vertices of equal length, top row first. Repeat a row's first vertex to close it.
Mesh sheet(const std::vector<std::vector<Vertex>>& rows);

// The skin over closed rings of equal length, top ring first, each counter-clockwise seen from above.
Mesh loft(const std::vector<std::vector<vec3>>& rings);

// The surface that a profile (radius, y), from top to bottom over 0..1, sweeps around the y axis.
Mesh lathe(int sides, int rows, const std::function<vec2(float v)>& profile);

// An elliptic tube along a path over 0..1; v runs along it. The second radius starts out towards `up` and is carried
// along without twisting. A radius of 0 closes an end.
Mesh tube(int sides, int rows, const std::function<vec3(float v)>& path, const std::function<vec2(float v)>& radii,
          vec3 up = {0, 0, 1});

Mesh ellipsoid(vec3 center, vec3 radii, int sides = 12, int rows = 8);

// One invisible triangle bound to `joint`: what a part wears for "none".
Mesh nothing(const std::string& joint = "hips");

}  // namespace Content
