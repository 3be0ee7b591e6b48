#pragma once

#include "tracking/cameras/camera_controller.h"

namespace Zandory::AR {

/// Shows the rear camera's picture for as long as it lives. It tracks nothing.
class RoomCamera final : public CameraController {
 private:
  void start() override { run(open()); }
  void update() override;
  void on_destroy() override { camera_service().release(); }

  Routine open();
};

}  // namespace Zandory::AR
