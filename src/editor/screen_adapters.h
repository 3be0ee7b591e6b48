#pragma once

#include "platform/ui/canvas.h"

// Each of these fits something to the screen, once, when it starts.
namespace Zandory::UI {

/// Makes its panel higher on an iPhone with a notch.
class IPhoneXAdapter final : public Component {
 public:
  int EXTRA_HEIGHT = 0;

 private:
  void start() override;
};

/// Places its panel like another on an iPhone of 1125 by 2436 pixels.
class IPhoneXReferenceAdapter final : public Component {
 public:
  Ref<Panel> reference;

 private:
  void start() override;
};

/// Widens a camera's view on a screen that is narrower than the design.
class Camera3DScale final : public Component {
 public:
  bool isOrthographic = false;
  float designWidth = 1080;
  float designHeight = 1920;
  float initFieldOfView = 60;
  float initOrthographicSize = 5;
  /// Without one, the camera on its object.
  Ref<Camera> myCamera;

 private:
  void start() override;
};

/// Has the canvas on its object show the whole of its reference size, and scales the object by what is left over.
class MultiScreenAdapt final : public Component {
 public:
  /// Scaled alike.
  Ref<Camera> guiCamera;

 private:
  void awake() override;
  void start() override;

  Ref<Canvas> canvasScaler;
};

/// Makes a picture a square as wide as the screen.
class ScaleBackGroundSize final : public Component {
 public:
  Ref<Picture> bg_image;

 private:
  void start() override;
};

}  // namespace Zandory::UI
