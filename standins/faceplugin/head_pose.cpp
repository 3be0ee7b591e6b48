#include "head_pose.h"

#include <algorithm>
#include <array>
#include <vector>

#include <opencv2/core.hpp>

namespace FacePlugin {
namespace {

constexpr float eye_distance = 68;

/// How far each landmark of the right half and the middle lies behind the eyes.
constexpr std::pair<int, float> depths[] = {
    {0, 68},   {1, 66},   {2, 63},   {3, 58},   {4, 48},   {5, 34},   {6, 18},   {7, 4},    {8, -1},   {17, 9},
    {18, 0},   {19, -7},  {20, -11}, {21, -13}, {27, -13}, {28, -20}, {29, -27}, {30, -33}, {31, -12}, {32, -16},
    {33, -19}, {36, 6},   {37, -1},  {38, -1},  {39, 1},   {40, -1},  {41, 0},   {48, 0},   {49, -10}, {50, -16},
    {51, -17}, {57, -14}, {58, -13}, {59, -8},  {60, -2},  {61, -12}, {62, -14}, {66, -13}, {67, -11}};

glm::vec3 ray_through(Point pixel, const Lens& lens) {
  const Point slope = (pixel - lens.centre) / lens.focal_length;
  return {slope.real(), slope.imag(), 1};
}

/// The turn from the camera's axis to `ray`.
glm::quat towards(glm::vec3 ray) { return {glm::vec3(0, 0, 1), glm::normalize(ray)}; }

/// What the pose is solved from: the landmarks that the face's expressions move least. The inner corners of the eyes
/// are tied to the bone, while closing lids and rising cheeks pull the outer ones down; the bridge and the tip of the
/// nose stay, while the upper lip lifts its base and wings as it smiles, sneers or speaks.
constexpr int posing_landmarks[] = {0, 1, 2, 14, 15, 16, 27, 28, 29, 30, 39, 42};

/// Points on the outline of the face, from the temples down the cheeks, which the predictor finds well across the
/// outline but not along it: an open jaw or a wide smile slides them down. Only how far they lie across it counts.
bool is_on_the_outline(int landmark) { return landmark <= 2 || (landmark >= 14 && landmark <= 16); }

/// The temples, far behind the eyes, are what shows a nod best; but each is placed along the outline by the rest of
/// the face. The two slide alike, so how high they lie together still tells the nod, while the difference of their
/// heights, which would tell a tilt of the head, is mostly the predictor's guess.
constexpr int temples[] = {0, 16};

/// A head point, where it is seen on a picture one unit in front of the camera.
struct Seen {
  glm::vec3 point;
  glm::vec2 at;
};

/// One coordinate of the picture, along `direction`, that the pose must explain: of one point, or the mean of two.
struct Sighting {
  std::array<Seen, 2> points;
  int count = 1;
  glm::vec2 direction;
};

/// Turns and moves the head from `turn` and `shift` until it best explains the sightings, by Gauss and Newton.
void fit_pose(const std::vector<Sighting>& sightings, glm::quat& turn, glm::vec3& shift) {
  constexpr int most_steps = 10;
  for (int step = 0; step < most_steps; ++step) {
    cv::Matx<double, 6, 6> normal;
    cv::Vec<double, 6> right;
    for (const Sighting& sighting : sightings) {
      // How the seen coordinate changes with a small turn about x, y, z and a shift along them, and how far off it is.
      cv::Vec<double, 6> row;
      double error = 0;
      for (int i = 0; i < sighting.count; ++i) {
        const glm::vec3 turned = turn * sighting.points[i].point, at = turned + shift;
        const glm::vec2 on_picture = glm::vec2(at) / at.z;
        const glm::vec3 slope = glm::vec3(sighting.direction, -glm::dot(sighting.direction, on_picture)) / at.z;
        const glm::vec3 by_turning = glm::cross(turned, slope);
        row += cv::Vec<double, 6>(by_turning.x, by_turning.y, by_turning.z, slope.x, slope.y, slope.z);
        error += glm::dot(sighting.direction, on_picture - sighting.points[i].at);
      }
      row *= 1.0 / sighting.count;
      error /= sighting.count;
      normal += row * row.t();
      right -= row * error;
    }
    cv::Vec<double, 6> change;
    if (!cv::solve(normal, right, change, cv::DECOMP_CHOLESKY)) return;
    const glm::vec3 turning(change[0], change[1], change[2]);
    const float angle = glm::length(turning);
    if (angle > 0) turn = glm::normalize(glm::angleAxis(angle, turning / angle) * turn);
    shift += glm::vec3(change[3], change[4], change[5]);
    constexpr double settled = 1e-7;
    if (cv::norm(change, cv::NORM_INF) < settled) return;
  }
}

}  // namespace

HeadShape::HeadShape(const Landmarks& mean_shape) {
  const Point right_eye = mean(mean_shape, {36, 39}), left_eye = mean(mean_shape, {42, 45});
  eyes_in_box_ = (right_eye + left_eye) / 2.0f;
  box_size_ = eye_distance / std::abs(left_eye - right_eye);

  // The mean shape is an average of photographs, in which what lies further back came out smaller.
  constexpr float usual_distance = 900;
  for (const auto& [index, depth] : depths) {
    const Point flat = (mean_shape[index] - eyes_in_box_) * box_size_ * (1 + depth / usual_distance);
    points_[index] = {flat.real(), flat.imag(), depth};
    points_[opposite_landmark[index]] = {-flat.real(), flat.imag(), depth};
  }
}

HeadPose HeadShape::solve(const Landmarks& landmarks, const Box& box, const Lens& lens) const {
  // Solved for a camera that is aimed at the face and level with it: there, no rotation at all is a good first guess.
  const glm::vec3 to_eyes = ray_through(box.to_picture(eyes_in_box_), lens);
  const glm::quat aim = towards(to_eyes) * glm::angleAxis(std::arg(box.across), glm::vec3(0, 0, 1));

  const auto seen = [&](int index) {
    const glm::vec3 ray = glm::conjugate(aim) * ray_through(landmarks[index], lens);
    return Seen{points_[index], glm::vec2(ray) / ray.z};
  };
  std::vector<Sighting> sightings;
  for (int index : posing_landmarks) {
    if (is_on_the_outline(index)) {
      const glm::vec2 along = seen(std::min(index + 1, 16)).at - seen(std::max(index - 1, 0)).at;
      sightings.push_back({{seen(index)}, 1, glm::normalize(glm::vec2(-along.y, along.x))});
    } else {
      sightings.push_back({{seen(index)}, 1, {1, 0}});
      sightings.push_back({{seen(index)}, 1, {0, 1}});
    }
  }
  sightings.push_back({{seen(temples[0]), seen(temples[1])}, 2, {0, 1}});
  glm::quat turn(1, 0, 0, 0);
  glm::vec3 shift(0, 0, lens.focal_length * box_size_ / box.size());
  fit_pose(sightings, turn, shift);
  return {aim * shift, aim * turn};
}

Landmarks HeadShape::from_the_front(const Landmarks& landmarks, const HeadPose& pose, const Lens& lens) const {
  const glm::quat to_head = glm::conjugate(pose.rotation);
  const glm::vec3 camera = to_head * -pose.position;
  Landmarks front;
  for (int i = 0; i < landmark_count; ++i) {
    const glm::vec3 ray = to_head * ray_through(landmarks[i], lens);
    const glm::vec3 point = camera + ray * ((points_[i].z - camera.z) / std::max(ray.z, 0.2f));
    front[i] = {point.x, point.y};
  }
  return front;
}

}  // namespace FacePlugin
