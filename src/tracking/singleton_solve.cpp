// The head-pose solve of `Singleton`.
#include <opencv2/calib3d.hpp>

#include "tracking/singleton.h"

namespace Zandory {
namespace {

/// The eyes, the tip of the nose, the point below it and the ears; right-handed millimetres.
const std::vector<cv::Point3f> head_model{{-34, 90, 83}, {34, 90, 83},  {0, 50, 117},
                                          {0, 32, 97},   {-79, 90, 10}, {79, 90, 10}};

/// The landmarks that show the head model's points, or as many of them as it has, in the model's order.
std::vector<cv::Point2f> image_points(std::span<const Vec2> points) {
  const auto at = [&](int index) { return cv::Point2f(points[index].x, points[index].y); };
  const auto mean = [&](int a, int b) { return (at(a) + at(b)) / 2; };
  switch (points.size()) {
    case 68: return {mean(38, 41), mean(43, 46), at(30), at(33), at(0), at(16)};
    case 17: return {mean(2, 3), mean(4, 5), at(0), at(1), at(6), at(8)};
    case 6: return {mean(2, 3), mean(4, 5), at(0), at(1)};
    default: return {};
  }
}

}  // namespace

class Singleton::Solver {
 public:
  /// In OpenCV's camera frame: x right, y down, z ahead.
  PoseData solve(const std::vector<cv::Point2f>& imagePoints, const CameraMatrix& camera) {
    const std::vector<cv::Point3f> objectPoints(head_model.begin(), head_model.begin() + std::ssize(imagePoints));
    const cv::Matx33d camMatrix(camera.data());
    const cv::Vec4d distCoeffs;
    if (!has_guess_) {
      // Begun from nothing, the iterative method needs six points, and often takes a small face for one upside down.
      cv::solvePnP(objectPoints, imagePoints, camMatrix, distCoeffs, rvec, tvec, false, cv::SOLVEPNP_SQPNP);
      has_guess_ = true;
    }
    cv::solvePnP(objectPoints, imagePoints, camMatrix, distCoeffs, rvec, tvec, true, cv::SOLVEPNP_ITERATIVE);

    const Vec3 axis(rvec[0], rvec[1], rvec[2]);
    return {Vec3(tvec[0], tvec[1], tvec[2]), angle_axis(glm::degrees(glm::length(axis)), axis)};
  }

 private:
  cv::Vec3d rvec, tvec;
  bool has_guess_ = false;
};

Singleton::Singleton() = default;
Singleton::~Singleton() = default;

void Singleton::Setup() {
  solver_ = std::make_unique<Solver>();
  didUpdateHeadPositionAndRotation = false;
}

void Singleton::Dispose() { solver_.reset(); }

void Singleton::SetCameraMatrix(CameraMatrix& camMatrix, float width, float height) {
  const double f = std::max(width, height);
  camMatrix = {f, 0, width / 2, 0, f, height / 2, 0, 0, 1};
}

void Singleton::UpdateValue(std::span<const Vec2> points, float imageWidth, float imageHeight) {
  didUpdateHeadPositionAndRotation = false;
  const std::vector<cv::Point2f> imagePoints = image_points(points);
  if (imagePoints.empty()) return;
  if (!solver_) throw std::logic_error("a head pose was asked for outside Setup and Dispose");

  CameraMatrix camMatrix;
  SetCameraMatrix(camMatrix, imageWidth, imageHeight);
  PoseData pose = solver_->solve(imagePoints, camMatrix);
  if (enableLowPassFilter) {
    if (glm::distance(pose.pos, oldPoseData.pos) < positionLowPass) pose.pos = oldPoseData.pos;
    if (angle_between(pose.rot, oldPoseData.rot) < rotationLowPass) pose.rot = oldPoseData.rot;
  }
  oldPoseData = pose;

  const Mat4 invertYM = compose(Vec3(0), no_rotation, {1, -1, 1});
  const Mat4 invertZM = compose(Vec3(0), no_rotation, {1, 1, -1});
  const Mat4 left_handed = invertYM * compose(pose.pos, pose.rot, Vec3(1)) * invertZM;
  headPosition = left_handed[3];
  headRotation = look_rotation(left_handed[2], left_handed[1]);
  didUpdateHeadPositionAndRotation = true;
}

}  // namespace Zandory
