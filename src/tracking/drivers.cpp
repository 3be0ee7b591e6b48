/*
 * In each update the drivers ask `FaceTrackingWorker::tracking` for the results of their face and
 * write them to their object: the head's position and rotation, the mesh's blend shape weights, or
 * the eye's rotation. The expression and eye drivers first take over the face number of their head
 * controller, when they have one. Without a tracked face the head goes out of sight, while the
 * other two leave their object as it was.
 */
#include "tracking/drivers.h"

#include <cmath>

#include "platform/device/device_camera.h"
#include "tracking/multi_face/touch_handler.h"
#include "tracking/singleton.h"
#include "tracking/tracked_pose.h"
#include "tracking/util.h"

namespace Zandory {
namespace {

bool standing_still() {
  return Singleton::GetInstance().bNotRenderPetrula || Singleton::GetInstance().bStopPetrulaAMoment;
}

bool is_unit(int unit) { return unit >= 1 && unit <= TRK_EXPRESSION_COUNT; }

/// Holds an angle of 0..360 to at most `up` on one side of zero and `down` on the other.
float limited(float angle, float up, float down) {
  // Angles from 180 count as negative: with `up` 20 and `down` 10, 90 becomes 20 and 300 becomes
  // 350, which is -10.
  return angle < 180 ? std::min(angle, up) : std::max(angle, 360 - down);
}

}  // namespace

void FaceDriver::awake() {
  m_rotation0 = transform().local_rotation;
  m_position0 = transform().local_position;
}

void FaceDriver::rest() {
  transform().local_position = m_position0;
  transform().local_rotation = m_rotation0;
}

void FaceDriver::ResetTransform() {
  rest();
  const Vec3 euler = transform().local_euler();
  log_info("ResetTransform:localRotation={},{},{}", euler.x, euler.y, euler.z);
}

void HeadController::awake() {
  // Quaternion components, not angles: a turn of 179.36 degrees.
  m_rotation0 = glm::normalize(Singleton::GetInstance().bTovikaForPhoto ? Quat(1, 0, 180, 0) : Quat(1, 180, 0, 0));
}

void HeadController::HideAvatar() {
  // The spring bones are switched just on the change to hidden, but the position is written at
  // each call.
  if (!std::exchange(mBHideAvatarNow, true) && mCharacter) mCharacter->SetSpringBoneEnable(false);
  transform().local_position = Characters::out_of_sight;
}

void HeadController::ShowAvatar() {
  // This does not move the object back; `update` sets the position right after.
  if (std::exchange(mBHideAvatarNow, false) && mCharacter) mCharacter->SetSpringBoneEnable(true);
}

void HeadController::update() {
  // Comes before the test for a face, so a halted avatar stays where it is instead of being
  // hidden.
  if (standing_still()) return;
  const Ref<FaceTrackingWorker> worker = pauseUpdate ? nullptr : FaceTrackingWorker::tracking(faceid);
  if (!worker) return HideAvatar();
  ShowAvatar();

  const bool mirrored = camera_service().faces_front() && !Singleton::GetInstance().bTovikaForPhoto;
  const TrackedPose pose(*worker, faceid, mirrored);
  const Vec3& t = pose.translation;
  transform().local_rotation = m_rotation0 * pose.rotation;
  transform().local_position = getRotatePosition(pose.euler, mirrored ? t.x : -t.x, -t.y, t.z);
}

void StdController::awake() {
  FaceDriver::awake();
  skinnedMeshRenderer = object().get<SkinnedRenderer>();
  blendShapeCount = skinnedMeshRenderer ? skinnedMeshRenderer->shape_count() : 0;
  mirrorActiveUnits.resize(blendShapeCount);
  SetMirrorAciveUnits();
}

void StdController::SetMirrorAciveUnits() {
  if (activeUnits.size() < mirrorActiveUnits.size()) return;
  for (std::size_t shape = 0; shape < mirrorActiveUnits.size(); ++shape) {
    // Units count from 1 and the table from 0: unit 1 reads entry 0, which holds 1, and so becomes
    // unit 2.
    mirrorActiveUnits[shape] = is_unit(activeUnits[shape]) ? mirrorBlendShape[activeUnits[shape] - 1] + 1 : 0;
  }
}

void StdController::update() {
  if (standing_still()) return;
  if (mHeadController) faceid = mHeadController->faceid;
  const Ref<FaceTrackingWorker> worker = pauseUpdate ? nullptr : FaceTrackingWorker::tracking(faceid);
  // A missing renderer has a shape count of 0, so this also guards the calls on it below.
  if (!worker || blendShapeCount < 2 || std::ssize(activeUnits) < blendShapeCount) return;

  const std::vector<int>& units = camera_service().faces_front() ? mirrorActiveUnits : activeUnits;
  const std::vector<float>& coefficients = worker->m_expression_with_tongue[faceid].m_data;
  for (int shape = 0; shape < blendShapeCount; ++shape) {
    if (is_unit(units[shape])) skinnedMeshRenderer->set_weight(shape, coefficients[units[shape] - 1] * 100);
  }
}

void EyeController::awake() {
  FaceDriver::awake();
  rend = object().get<Renderer>();
}

void EyeController::on_enable() {
  if (tovikaTouchHander) tovikaTouchHander->tovikaRotateHandler.connect(this, [this] { OnEyeRotateHandler(); });
}

void EyeController::on_disable() {
  if (tovikaTouchHander) tovikaTouchHander->tovikaRotateHandler.disconnect(this);
}

void EyeController::update() {
  if (standing_still()) return;
  if (mHeadController) faceid = mHeadController->faceid;
  const Ref<FaceTrackingWorker> worker = FaceTrackingWorker::tracking(faceid);
  if (!worker) return;

  // The turn below starts from the present pose, so without this the turns would add up from frame
  // to frame.
  rest();
  const std::vector<float>& pupil = worker->m_pupil_pos[faceid].m_data;
  last_pupil_pos = {pupil[0], pupil[1]};
  const Vec3 from(0, 0, -1);
  const Vec3 to = glm::normalize(Vec3(-0.8f * last_pupil_pos.x, 0.4f * last_pupil_pos.y, -1));
  const Vec3 axis = glm::cross(from, to);
  // The arguments are the sine and cosine of the turn. A pupil at (0.5, 0) gives the direction
  // (-0.4, 0, -1) before normalizing, and so 21.8 degrees.
  const float angle = glm::degrees(std::atan2(glm::length(axis), glm::dot(from, to)));
  // The angle is negated for the front camera on a Nexus 6 and for the back camera on other
  // devices.
  transform().rotate_around(rend->bounds().center(), axis,
                            camera_service().faces_front() == Util::isNexus6() ? -angle : angle);
}

void EyeController::OnEyeRotateHandler() {
  if (!BLookAtScreen) return;
  transform().look_at(Vec3(0));
  const Vec3 euler = transform().local_euler();
  // Roll is dropped, and a y of 300 is held to 320, which is 40 degrees to that side.
  transform().set_local_euler({limited(euler.x, 20, 10), limited(euler.y, 40, 40), 0});
}

}  // namespace Zandory
