#pragma once

#include <memory>
#include <string>

#include "platform/device/camera_feed.h"
#include "platform/ui/graphic.h"

namespace Zandory {

/// The shortest way through the tracker: once that is ready, it gets a webcam's frames, and what it draws of them is
/// the background.
class RenderSimple final : public Component {
 public:
  int cameraWidth = 1280, cameraHeight = 720, cameraFrameRate = 30;
  Ref<Picture> RawImg_BackGroud;
  /// Empty until a webcam runs.
  std::string currentDeviceName;

  /// To the first webcam that is not the one in use, if there is one.
  void SwitchCamera();
  /// Hands a frame to the tracker, and shows its output as soon as there is one.
  void UpdateData(const Image& pixels);

 private:
  void start() override;
  void update() override;
  void on_destroy() override;

  Routine InitCamera();

  std::unique_ptr<CameraFeed> wtex;
  bool m_tex_created = false;
};

}  // namespace Zandory
