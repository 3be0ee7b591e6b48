#pragma once

#include "tracking/cameras/camera_controller.h"

namespace Zandory {

/// A controller that starts the camera as the scene has set it, and shows each preview when the service reports it.
class PreviewController : public CameraController {
 protected:
  Routine InitCamera();
  /// Follows once the background shows the new preview, fitted.
  virtual void preview_shown() = 0;
  void fit() const { fit_background(Facing::rear); }

  void on_destroy() override { camera_service().release(); }
};

}  // namespace Zandory
