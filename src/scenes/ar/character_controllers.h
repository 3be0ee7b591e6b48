#pragma once

#include "framework/singleton.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"

// Two ways for the fingers to handle the object that an avatar stands on.
namespace Zandory::AR {

struct GestureState {
  /// Degrees of turn for each degree of twist.
  float rotateSpeed = 2.5f;
  bool isDragging = false;
  bool blockInput = false;
  /// All the twisting so far, in degrees.
  float rotationOffsetY = 0;
  std::vector<Ref<Component>> inputBlockers;

 protected:
  void turn(Transform& root, float twist);
};

/// Turns and scales its object, and passes taps and drags on to the `ARAdapter`. Without a user's avatar it does
/// nothing, nor while `blockInput` is set; taps are also ignored while there are `inputBlockers`.
class CharacterController final : public QFrame::MonoSingleton<CharacterController>, public GestureState {
 public:
  float initScale = 1;
  // As factors of `initScale`.
  float minScale = 0.3f, maxScale = 5;
  float scaleSpeed = 0.0028571428f;

 private:
  void start() override;

  void tap(const Gesture& gesture);
  void start_drag(const Gesture& gesture);
  void drag(const Gesture& gesture);
  void end_drag(const Gesture& gesture);
  void twist(const Gesture& gesture);
  void pinch(const Gesture& gesture);
};

/// Moves its object to where a finger points on the object named "Plane", and turns and scales it.
class VuforiaCharacterController final : public Component, public GestureState {
 public:
  float minScale = 0.25f, maxScale = 2;
  Ref<Camera> ARCamera;
  LayerMask mask = LayerMask::all();
  int cameraDirection = 0;

 private:
  void start() override;

  void move_to(Vec2 pixel) const;
  void scale_by(float step) const;
};

}  // namespace Zandory::AR
