// The head as a smooth implicit surface, and the landmarks and charts that all parts of the face share.
#pragma once

#include "kit/mesh.h"

namespace Content {

// What differs between heads. Nothing does around the eyes, on the forehead and at the lips, where other parts fit.
struct HeadShape {
  float jaw = 0;     // -1 tapers to the chin, 1 is square
  float cheeks = 0;  // -1 lean, 1 plump
  float chin = 0;    // -1 small and pointed, 1 strong
  float nose = 1;    // scale
  float ears = 1;    // scale

  // The outermost point of the skin on a ray from inside the head.
  vec3 hit(vec3 from, vec3 direction) const;
  // The point of the skin that is seen from the front at (x, y).
  vec3 front(vec2 at) const { return hit({at, 0.03f}, {0, 0, 1}); }
  vec3 normal(vec3 point) const;
};

// A rectangle of the figure, seen from the front, that a picture covers.
struct Chart {
  vec2 top_left, bottom_right;

  vec2 uv(vec2 at) const { return (at - top_left) / (bottom_right - top_left); }
  // A canvas to paint on in the figure's coordinates.
  Painter canvas(int width, int height) const { return std::move(Painter(width, height).view(top_left, bottom_right)); }
};

constexpr Chart face_chart{{-0.22f, 1.5f}, {0.22f, 1.06f}};
constexpr Chart mouth_chart{{-0.066f, 1.236f}, {0.066f, 1.17f}};
constexpr Chart eyes_chart{{-0.17f, 1.4f}, {0.17f, 1.23f}};
constexpr Chart left_eye_chart{{0, 1.4f}, {0.17f, 1.23f}};

// The oval of skin around the left eye that belongs to the eye model.
constexpr vec2 socket_center{0.089f, 1.321f};
constexpr vec2 socket_radii{0.07f, 0.057f};

// 0 in the middle of the nearer socket and 1 on its rim.
inline float from_socket(vec2 at) { return glm::length((vec2(std::abs(at.x), at.y) - socket_center) / socket_radii); }

constexpr float mouth_height = 1.203f;
constexpr float mouth_half_width = 0.037f;

// Where the closed lips meet, from -1 in the right corner to 1 in the left.
inline vec2 lip_line(float across) {
  return {mouth_half_width * across, mouth_height - 0.001f + 0.008f * across * across};
}

// A soft spot: 1 in the middle, about a third on the oval of those radii.
inline float spot(vec2 at, vec2 center, vec2 radii) { return bell(glm::length((at - center) / radii), 1); }

// What the skin colour is multiplied by at a point: a little warmth in the cheeks, and shade that the light misses.
vec3 complexion(vec3 point);

constexpr vec4 default_skin = rgb(0xfcd5c0);

}  // namespace Content
