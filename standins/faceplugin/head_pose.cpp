#include "head_pose.h"

#include <opencv2/calib3d.hpp>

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

  std::vector<cv::Point3f> model;
  std::vector<cv::Point2f> seen;
  for (int index : rigid_landmarks) {
    const glm::vec3 ray = glm::conjugate(aim) * ray_through(landmarks[index], lens);
    model.emplace_back(points_[index].x, points_[index].y, points_[index].z);
    seen.emplace_back(ray.x / ray.z, ray.y / ray.z);
  }
  cv::Vec3d turn, shift(0, 0, lens.focal_length * box_size_ / box.size());
  cv::solvePnP(model, seen, cv::Matx33d::eye(), cv::noArray(), turn, shift, true);

  const glm::vec3 axis(turn[0], turn[1], turn[2]);
  const float angle = glm::length(axis);
  return {aim * glm::vec3(shift[0], shift[1], shift[2]), angle > 0 ? aim * glm::angleAxis(angle, axis / angle) : aim};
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
