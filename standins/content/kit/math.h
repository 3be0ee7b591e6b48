// Vectors, colours and curves. Content is authored in glTF's space: y up, the figure faces +z, its own left is +x.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>
#include <vector>

namespace Content {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float pi = 3.14159265f;
constexpr float tau = 2 * pi;
constexpr quat no_turn{1, 0, 0, 0};

// A colour as it should look on screen, from 0xRRGGBB.
constexpr vec4 rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

// The colour made darker (below 1) or lighter, with its alpha kept.
inline vec4 shade(vec4 color, float factor) { return {glm::min(vec3(color) * factor, 1.f), color.a}; }

// 0 at `from`, 1 at `to` and flat at both; `from` may be the larger.
inline float ease(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// 1 at 0, falling to about a third at `width`.
inline float bell(float x, float width) { return std::exp(-x * x / (width * width)); }

// A rotation by degrees about z, then x, then y.
inline quat turn(float x, float y, float z) {
  return glm::angleAxis(glm::radians(y), vec3(0, 1, 0)) * glm::angleAxis(glm::radians(x), vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(z), vec3(0, 0, 1));
}

// Scales, then turns, then moves.
inline mat4 placement(vec3 position, quat rotation = no_turn, vec3 scale = vec3(1)) {
  return glm::scale(glm::translate(mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// A repeatable number in 0..1 for each seed.
inline float noise(uint32_t seed) {
  seed = (seed ^ 0x9e3779b9u) * 0x85ebca6bu;
  seed = (seed ^ seed >> 13) * 0xc2b2ae35u;
  return static_cast<float>((seed ^ seed >> 16) >> 8) / (1 << 24);
}

// A smooth function through keys (x, value) in rising order of x, constant beyond the first and the last.
template <class T>
class Curve {
 public:
  using Key = std::pair<float, T>;
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}
  explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

  T operator()(float x) const {
    if (x <= keys_.front().first) return keys_.front().second;
    if (x >= keys_.back().first) return keys_.back().second;
    size_t i = 0;
    while (keys_[i + 1].first < x) ++i;
    const float span = keys_[i + 1].first - keys_[i].first, t = (x - keys_[i].first) / span, s = 1 - t;
    return keys_[i].second * (s * s * (1 + 2 * t)) + keys_[i + 1].second * (t * t * (1 + 2 * s)) +
           (slope(i) * s - slope(i + 1) * t) * (s * t * span);
  }

 private:
  T slope(size_t i) const {
    const Key &before = keys_[i ? i - 1 : 0], &after = keys_[std::min(i + 1, keys_.size() - 1)];
    return (after.second - before.second) / (after.first - before.first);
  }

  std::vector<Key> keys_;
};

// The curve through two or more values spread evenly over 0..1.
template <class T>
Curve<T> through(const std::vector<T>& values) {
  std::vector<std::pair<float, T>> keys;
  for (const T& value : values) keys.emplace_back(static_cast<float>(keys.size()) / (values.size() - 1), value);
  return Curve<T>(std::move(keys));
}

}  // namespace Content
