#include "face.h"

#include <algorithm>

namespace FacePlugin {

void Face::update(const Fit& fit, const Picture& picture, const HeadShape& head, const Lens& lens, bool adapt) {
  velocity_ = fit.box.centre - fit_.box.centre;
  misses_ = 0;
  fit_ = fit;
  const HeadPose pose = head.solve(fit.landmarks, fit.box, lens);
  smooth(pose, fit.score);
  expression_ =
      reader_.read(head.from_the_front(fit.landmarks, pose, lens), find_irises(picture, fit.landmarks, fit.box), adapt);
}

Box Face::expected_box() const {
  // A jump is no sign of where the face will go next.
  const bool is_moving = misses_ == 0 && std::abs(velocity_) < fit_.box.size() / 2;
  return {fit_.box.centre + (is_moving ? 0.8f * velocity_ : Point()), fit_.box.across};
}

void Face::smooth(const HeadPose& pose, float score) {
  // The distance is far less certain than the place in the picture, and must not shake it.
  const float z = pose.position.z;
  const glm::vec2 direction = direction_.update(glm::vec2(pose.position) / z, 1.2f / z);
  pose_.position = glm::vec3(direction, 1) * distance_.update(z, 0.015f * z);

  // A quaternion changes by half the angle, and its negative is the same rotation. A face that the detector doubts, as
  // it does a blurred one, gives angles that jump by 10 to 20 degrees for a frame; the further its score falls short of
  // a clear face's, the larger the change that is as likely such a jump as a turn. At the least score that keeps a face
  // that is about 5 degrees.
  constexpr float clear_score = 1;
  const float noise = glm::radians(1.4f) / 2 * (1 + 2 * std::max(0.0f, clear_score - score));
  const glm::quat near = glm::dot(pose.rotation, pose_.rotation) < 0 ? -pose.rotation : pose.rotation;
  const glm::vec4 steady = rotation_.update({near.x, near.y, near.z, near.w}, noise);
  pose_.rotation = glm::normalize(glm::quat(steady.w, steady.x, steady.y, steady.z));
}

}  // namespace FacePlugin
