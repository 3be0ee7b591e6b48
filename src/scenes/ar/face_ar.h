#pragma once

#include "platform/render/camera.h"

namespace Zandory {

/// Whether the open scene is one of the AR scenes for two avatars.
bool is_scene_for_two();

/// The root of the face mode. It tells the host when the mode can be seen.
class FaceARCharactor final : public Component {
 private:
  void start() override;

  Ref<Object> mLoadingImage, mFindPlace;
};

/// In the face mode, one finger moves the avatar and two turn and scale it.
class FaceARMoveRotateScale final : public Component {
 public:
  Ref<Camera> myCamera;
  Ref<Object> characterRoot;
  /// Without it there is no scaling either.
  bool enableRotation = true;
  /// Six fingers set it and five clear it.
  bool enablePinchScaling = true;

  /// Back to scale 1 at the mode's place, turned as when the mode began.
  void ResetStatus() const;
  /// Whether there is a collider under the pointer.
  bool isHit() const;

 private:
  void start() override;
  void update() override;

  void follow_pointer();
  void follow_two_fingers(Vec2 span);
  void remember_placement();

  bool _isDown = false;
  Vec3 _originPos{0};
  float _characterScreenPosZ = 0;
  bool isFirstFrameWithTwoTouches = true;
  float cachedTouchAngle = 0, cachedTouchDistance = 0;
  float cachedAugmentationScale = 1;
  Vec3 cachedAugmentationRotation{0};
  Vec3 start_rotation_{0};
};

}  // namespace Zandory
