#pragma once

#include "tracking/cameras/preview_controller.h"

namespace Zandory {

/// Shows the camera and names it on the screen. It has nothing to do with the tracker.
class RenderForCamera final : public PreviewController {
 public:
  Ref<Camera> camera3d;
  /// Hides the camera's name.
  bool ifTrackPos = false;
  /// True when a switch begins; false when a preview has started.
  Signal<bool> onSwitchCamera;

  /// Starts the camera, which nothing else does.
  void InitApplication() { run(InitCamera()); }
  /// To the camera of that number, or to the next.
  void SwitchCamera(int newCamera = -1);

  void ResetFOV();
  void ReSetBackGroud();
  /// Brings the background back after three frames.
  Routine delaySet();

 private:
  void start() override;
  void update() override;
  void preview_shown() override;

  Ref<Label> camera_name_;
};

}  // namespace Zandory
