#pragma once

#include "platform/device/device_camera.h"
#include "platform/render/camera.h"
#include "platform/ui/graphic.h"

namespace Zandory {

/// What the controllers of the device's camera share: choosing a camera, and showing its preview upright behind the
/// scene.
class CameraController : public Component {
 public:
  /// The camera to try first.
  Facing facing = Facing::front;
  ResolutionPreset previewResolution = ResolutionPreset::medium;
  ResolutionPreset photoResolution = ResolutionPreset::highest;
  FrameratePreset framerate = FrameratePreset::standard;
  bool verbose = false;
  /// On a canvas with a reference size, whose height it fills.
  Ref<Picture> RawImg_BackGroud;

 protected:
  /// Logs the app's pauses.
  void awake() override;
  virtual void app_paused() {}

  /// Selects the camera of `facing`, else the rear one.
  void select_first_camera() const;
  /// False, logged, when there is none.
  static bool camera_selected();
  /// The camera after the selected one, or the one of that number if it is not below 0.
  static void select_camera(int number);

  /// Takes the background's present rotation as that for an upright frame.
  void remember_base_rotation() { baseRotation = RawImg_BackGroud->transform().rotation(); }
  /// Sizes and turns the background for the selected camera. That of `flipped` is shown upside down, which with the
  /// quarter turn mirrors it.
  void fit_background(Facing flipped) const;
  /// Makes the background visible, with the preview in it.
  void show_preview() const;
  void hide_preview() const;
  static void log_preview_size();
  void log_preview_texture() const;

 private:
  Quat baseRotation = no_rotation;
};

}  // namespace Zandory
