#pragma once

#include "framework/singleton.h"
#include "platform/render/camera.h"

namespace Zandory {

/// What an AR scene asks of a library that follows the camera's pose.
class ARAdapter : public QFrame::MonoSingleton<ARAdapter> {
 public:
  /// The next return of the focus does not load the scene again.
  bool stopRestart = false;

  virtual bool IsTracking() const = 0;
  virtual void OnClick(Vec2 position) = 0;
  virtual void OnDragStart() = 0;
  virtual void OnDrag(Vec2 deltaPosition) = 0;
  virtual void OnDragEnd() = 0;
  virtual void OnFocusChanged(bool focus);

 protected:
  void start() override;
};

namespace AR {

/// Follows nothing. It keeps the clipping planes of the camera on its object around the user's avatar.
class ARDebugAdapter final : public ARAdapter {
 public:
  static constexpr float CAMERA_MIN_DISTANCE = 0.01f;
  static constexpr float CAMERA_CLIP_OFFSET = 1.5f;

  bool IsTracking() const override { return true; }
  void OnClick(Vec2) override {}
  void OnDragStart() override {}
  void OnDrag(Vec2) override {}
  void OnDragEnd() override {}

 private:
  void start() override;
  void update() override;

  Ref<Camera> mCamera;
};

}  // namespace AR
}  // namespace Zandory
