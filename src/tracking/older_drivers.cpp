/*
 * Each update reads the face's pose, and for a mesh its expression too, from the worker tracking
 * that face, and writes them to the local transform and the blend shapes. With no worker, or while
 * pauseUpdate is set, the last values stay.
 */
#include "tracking/older_drivers.h"

#include "tracking/tracked_pose.h"

namespace Zandory {

void HeadController_Old::start() {
  rtm->onSwitchCamera.connect(this, [this](bool isSwitching) { OnSwitchCamera(isSwitching); });
}

void HeadController_Old::update() {
  const Ref<FaceTrackingWorker> worker = pauseUpdate ? nullptr : FaceTrackingWorker::tracking(faceid);
  if (!worker) return;
  const bool mirrored = !camera_service().faces_front();
  const TrackedPose pose(*worker, faceid, mirrored);
  const Vec3& t = pose.translation;
  transform().local_rotation = m_rotation0 * pose.rotation;
  transform().local_position =
      rtm->ifTrackPos ? getRotatePosition(pose.euler, mirrored ? -t.x : t.x, t.y, t.z) : m_position0;
}

void StdController_Old::start() {
  HeadController_Old::start();
  object().get<SkinnedRenderer>()->set_enabled(false);
}

void StdController_Old::update() {
  HeadController_Old::update();
  const Ref<FaceTrackingWorker> worker = pauseUpdate ? nullptr : FaceTrackingWorker::tracking(faceid);
  SkinnedRenderer& mesh = *object().get<SkinnedRenderer>();
  if (!worker || mesh.shape_count() < 2) return;
  const std::vector<float>& coefficients = worker->m_expression[faceid].m_data;
  for (int i = 0; i < std::ssize(coefficients); ++i) {
    // A coefficient of 0.25 becomes a weight of 25. For the rear camera, coefficient i goes to
    // shape mirrorBlendShape[i], so that table needs an entry for every coefficient.
    mesh.set_weight(camera_service().faces_front() ? i : mirrorBlendShape[i], coefficients[i] * 100);
  }
}

}  // namespace Zandory
