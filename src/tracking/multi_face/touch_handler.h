#pragma once

#include "platform/ui/graphic.h"
#include "tracking/drivers.h"

namespace Zandory {

class TovikaCharactor;

/// Questions about a single finger.
struct FingerQueries {
  static bool IsSingleFingerDown();
  static bool IsSingleFingerStationary();
  static bool IsSingleFingerDragging();
};

/// Finds the face that a double tap hits, live or on the photo, and tells the host of every lifted finger.
class TovikaDoubleTap final : public Component, public FingerQueries {
 public:
  /// Its texture is the frame that the faces' rectangles are in.
  Ref<Picture> RawImg_BackGroud;
  Ref<TovikaCharactor> mTovikaCharacor;
  /// On a photo, for any face but the first.
  Signal<> doubleTapHandle;

 private:
  void update() override;

  bool bLockForDoubleTap = false;
};

/// On a photo, lets fingers that are on its face move or turn the avatar, and scale it.
class TovikaTouchHandler final : public Component, public FingerQueries {
 public:
  static constexpr float scaleRangeMin = 80;
  static constexpr float scaleRangeMax = 160;

  Ref<Object> m_AugmentationObject;
  Ref<HeadController> mHeaderController;
  /// Six fingers set it and five clear it.
  bool enablePinchScaling = true;
  /// Raised whenever the avatar has been turned or placed.
  Signal<> tovikaRotateHandler;

  /// Whether the first finger is the second of two taps, in any phase.
  static bool DoubleTap();

 private:
  void on_enable() override;
  void on_disable() override;
  void update() override;

  /// Takes the new placement as the gestures' baseline, then gives back what the user had set by hand.
  void placed();
  bool fingers_on_face() const;
  void pinch();
  void drag();
  void move(Vec3 delta) const;
  void turn(Vec3 delta) const;

  bool _isDown = false;
  Vec3 _originPos{0};
  float _characterScreenPosZ = 0;
  bool isFirstFrameWithTwoTouches = true;
  float cachedTouchDistance = 0;
  float cachedAugmentationScale = -1;
  Vec3 cachedAugmentationRotation{0};
  Vec3 cacheAugmentationPosition{0};
};

/// The solve for photos puts a head's origin lower than the tracker does. This lifts its object by the difference.
class TovikaPhotoFix final : public Component {
 public:
  /// Its object's position.
  static constexpr Vec3 lift{0, 0.25f, 0};

 private:
  void awake() override;
};

}  // namespace Zandory
