#pragma once

#include <array>
#include <string>

#include "tracking/cameras/camera_controller.h"

namespace Zandory {

class TovikaCharactor;

/// The live camera controller. Once the tracker is ready it starts the camera that the host asks for, shows it behind
/// the scene, hands its frames to the tracker, and gives the 3D camera the same field of view.
class RenderToModel final : public CameraController {
 public:
  static constexpr int SLOTLENGTH = 2;

  /// Rebuilt after each switch of camera.
  Ref<TovikaCharactor> mTovikaC;
  Ref<Camera> camera3d;
  /// Whether avatars follow the face's position, and so need the tracker's field of view.
  bool ifTrackPos = true;
  /// True when a switch begins; false when the camera has started.
  Signal<bool> onSwitchCamera;

  /// Host message. Whatever the text, it switches to the other camera.
  void ChangeCameraFront(const std::string& text);
  void SwitchCamera(int newCamera = -1);
  void ForceReleaseCamera() { camera_service().release(); }

  void ResetFOV();
  void ReSetBackGroud();
  Routine delaySet();

  /// Makes a tracker item of the package at a path or file URL.
  Routine LoadItem(std::string path, int slotid);
  bool UnLoadItem(int slotid);

 private:
  void awake() override;
  void start() override;
  void update() override;
  void on_disable() override;
  void on_destroy() override;
  void app_paused() override { m_tex_created = false; }

  Routine InitCamera();
  void fit();
  Routine match_field_of_view();
  Routine delaySetPreview();

  bool m_tex_created = false;
  bool bCameraInitFinish = false;
  float last_focallength = 0;
  RunningRoutine fovcor;
  RunningRoutine pending_rebuild_;
  std::array<int, SLOTLENGTH> itemid_tosdk{};
};

}  // namespace Zandory
