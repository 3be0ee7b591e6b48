// From the tracker's axes to the screen's.
#pragma once

#include "tracking/face_tracking_worker.h"

namespace Zandory {

/// The degrees about the view axis by which a face of the tracker's rotation `mode` is turned on the screen.
float getRotateEuler(int mode, bool mirrored);
/// Turns a position by such an angle.
Vec3 getRotatePosition(float euler, float x, float y, float z);

/// One face's head as the worker holds it.
struct TrackedPose {
  TrackedPose(const FaceTrackingWorker& worker, int faceid, bool mirrored);

  /// What `getRotateEuler` gives for it.
  float euler;
  /// As the tracker gave it.
  Vec3 translation;
  /// Goes after a driver's rest rotation.
  Quat rotation;
};

}  // namespace Zandory
