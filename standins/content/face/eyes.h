// The eye model (lids, lashes and their shade) and the eyeballs behind it.
#pragma once

#include <array>

#include "face/sculpt.h"
#include "kit/bundle.h"
#include "kit/skeleton.h"

namespace Content {

// The opening of the left eye. Angles about it start at the outer corner and pass over the top.
struct EyeShape {
  float half_width = 0.044f;
  float above = 0.038f, below = 0.026f;  // from the line between the corners
  float tilt = 0.002f;                   // how far the outer corner is raised
  float peak = 0;                        // moves the top of the upper lid outwards
  float pointed = 1;                     // 1 has round corners, 1.5 is an almond
  float line = 0.0068f;                  // the thickness of the dark edge of the upper lid
  float flick = 0.011f;                  // how far that edge runs on past the outer corner

  // The point that lies a distance outside the lid's edge.
  vec2 edge(float angle, float outside = 0) const;
};

// An eye shape's index is its place here.
constexpr int eye_shape_count = 4;
const std::array<EyeShape, eye_shape_count>& eye_shapes(Sex sex);

// Lashes are painted around this eye, and bend to fit the others.
constexpr EyeShape lash_eye;
constexpr Chart lash_chart{{0.01f, 1.385f}, {0.17f, 1.245f}};

// The meshes of the eye model that have the eye units as blend shapes.
constexpr const char* lid_nodes[] = {"eyep", "eyelash", "eyelash_flat"};

// Returns the model's root, which blinks by itself.
int add_eye_model(Bundle& bundle, std::optional<int> parent, const EyeShape& shape, const Image& lashes);

// The left ball lies nearer the nose than its iris, to follow the curve of the face.
constexpr vec3 eyeball_center{0.07f, 1.31f, 0.114f};
constexpr float eyeball_radius = 0.073f;

// An eyeball's picture covers this far from the middle of the iris, seen from the front.
constexpr float iris_picture_reach = 0.036f;

// Centred on the origin; `side` is 1 for the left and -1 for the right.
Mesh eyeball_mesh(float side, const Image& iris);

}  // namespace Content
