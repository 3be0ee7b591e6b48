// Points, boxes and landmarks in a picture whose x runs right and whose y runs down.
#pragma once

#include <array>
#include <complex>
#include <initializer_list>

namespace FacePlugin {

/// A complex number, so that a product turns and scales.
using Point = std::complex<float>;

/// A square at any angle. Its own coordinates run from -0.5 to 0.5.
struct Box {
  Point centre;
  Point across{1, 0};  ///< The top edge, from left to right.

  float size() const { return std::abs(across); }
  Point to_picture(Point own) const { return centre + across * own; }
  Point from_picture(Point point) const { return (point - centre) / across; }
  Box scaled(float factor) const { return {centre, across * factor}; }

  /// Whether the two cannot be different faces.
  bool overlaps(const Box& other) const { return std::abs(centre - other.centre) < 0.3f * (size() + other.size()); }
};

/// The direction of `Box::across` for a face that lies `turns` quarter turns anticlockwise.
inline Point quarter_turns(int turns) {
  constexpr std::array<Point, 4> directions{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
  return directions[turns & 3];
}

/// In the usual order: jaw 0-16, brows 17-26, nose 27-35, eyes 36-47, outer lips 48-59, inner lips 60-67. Each group
/// begins on the face's own right.
constexpr int landmark_count = 68;
using Landmarks = std::array<Point, landmark_count>;

/// For each landmark, its counterpart on the other side of the face.
constexpr std::array<int, landmark_count> opposite_landmark{
    16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0,  26, 25, 24, 23, 22, 21,
    20, 19, 18, 17, 27, 28, 29, 30, 35, 34, 33, 32, 31, 45, 44, 43, 42, 47, 46, 39, 38, 37, 36,
    41, 40, 54, 53, 52, 51, 50, 49, 48, 59, 58, 57, 56, 55, 64, 63, 62, 61, 60, 67, 66, 65};

/// Those that no expression moves: the temples, the nose and the corners of the eyes.
constexpr int rigid_landmarks[] = {0, 1, 2, 14, 15, 16, 27, 28, 29, 30, 31, 33, 35, 36, 39, 42, 45};

inline Point mean(const Landmarks& landmarks, std::initializer_list<int> indices) {
  Point sum;
  for (int index : indices) sum += landmarks[index];
  return sum / static_cast<float>(indices.size());
}

}  // namespace FacePlugin
