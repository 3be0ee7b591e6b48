/*
 * Looks up one named result of a face and converts it from the tracker's axes, where y runs down,
 * to the caller's, where y runs up. The translation and the rotation also have the frame's quarter
 * turns undone, while the landmarks and the rectangle around them stay in pixels of the frame as
 * it came.
 */
#include "results.h"

#include <algorithm>

namespace FacePlugin {
namespace {

constexpr size_t expressions_without_tongue = TRK_tongue_out;

/// The landmarks as x, y pairs in the caller's frame, whose rows run the other way.
std::vector<float> landmarks(const Face& face, const Lens& lens) {
  // Twice the centre is the last row: 480 rows have their centre at 239.5, so y 0 becomes 479.
  std::vector<float> values;
  for (Point point : face.fit().landmarks) {
    values.insert(values.end(), {point.real(), 2 * lens.centre.imag() - point.imag()});
  }
  return values;
}

std::vector<float> bounds(const std::vector<float>& points) {
  // Holds the least x and y, then the greatest x and y. It starts from the first point, so there
  // must be one; i % 2 tells x from y.
  std::vector<float> rect{points[0], points[1], points[0], points[1]};
  for (size_t i = 0; i < points.size(); ++i) {
    rect[i % 2] = std::min(rect[i % 2], points[i]);
    rect[2 + i % 2] = std::max(rect[2 + i % 2], points[i]);
  }
  return rect;
}

}  // namespace

std::vector<float> face_result(const Results& results, const Face& face, std::string_view name) {
  const glm::quat upright = glm::angleAxis(-std::arg(quarter_turns(results.turns)), glm::vec3(0, 0, 1));
  const HeadPose& pose = face.pose();
  const auto& [coefficients, pupils] = face.expression();

  // The caller's y runs up.
  if (name == "translation") {
    const glm::vec3 neck = upright * (pose.position + pose.rotation * HeadShape::to_neck);
    return {neck.x, -neck.y, neck.z};
  }
  if (name == "rotation") {
    const glm::quat turn = upright * pose.rotation;
    // Mirroring y reverses turns about x and z, but not those about y.
    return {-turn.x, turn.y, -turn.z, turn.w};
  }
  if (name == "rotation_mode") return {static_cast<float>(results.turns)};
  if (name == "expression") return {coefficients.begin(), coefficients.begin() + expressions_without_tongue};
  if (name == "expression_with_tongue") return {coefficients.begin(), coefficients.end()};
  if (name == "pupil_pos") return {pupils.x, pupils.y, 0, 0};
  if (name == "focal_length") return {results.lens.focal_length};
  if (name == "face_rect") return bounds(landmarks(face, results.lens));
  if (name == "landmarks") return landmarks(face, results.lens);
  return {};
}

}  // namespace FacePlugin
