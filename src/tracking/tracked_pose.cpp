/*
 * Turns the tracker's head pose upright for the screen: the face's rotation mode and the mirroring
 * choose a multiple of 90 degrees, which is applied to the rotation, while the translation is kept
 * as it came.
 */
#include "tracking/tracked_pose.h"

#include <array>

#include "tracking/util.h"

namespace Zandory {

float getRotateEuler(int mode, bool mirrored) {
  if (mode < 0 || mode > 3) return 0;
  if (mirrored && !Util::isNexus5X()) return std::array{-90.0f, 180.0f, 90.0f, 0.0f}[mode];
  if (!mirrored && Util::isNexus6()) return std::array{90.0f, 180.0f, -90.0f, 0.0f}[mode];
  return std::array{-90.0f, 0.0f, 90.0f, 180.0f}[mode];
}

Vec3 getRotatePosition(float euler, float x, float y, float z) {
  // Exact comparison works because `getRotateEuler` returns these very constants; 0 falls through
  // unchanged. At 90, (1, 0) becomes (0, 1).
  if (euler == 90) return {-y, x, z};
  if (euler == 180) return {-x, -y, z};
  if (euler == -90) return {y, -x, z};
  return {x, y, z};
}

TrackedPose::TrackedPose(const FaceTrackingWorker& worker, int faceid, bool mirrored)
    : euler(getRotateEuler(static_cast<int>(worker.m_rotation_mode[faceid].m_data[0]), mirrored)) {
  const std::vector<float>& t = worker.m_translation[faceid].m_data;
  translation = {t[0], t[1], t[2]};

  const std::vector<float>& q = worker.m_rotation[faceid].m_data;
  const Quat tracked = mirrored ? Quat(-q[3], q[0], q[1], -q[2]) : Quat(-q[3], q[0], -q[1], q[2]);
  // The turn stands on the left, so it acts after the tracked rotation.
  rotation = angle_axis(euler, {0, 0, -1}) * tracked;
}

}  // namespace Zandory
