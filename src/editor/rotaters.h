#pragma once

#include "platform/ui/touchable.h"

namespace Zandory::UI {

/// Turns an object about its vertical axis while a finger drags across its graphic, and back to no rotation afterwards.
class DragRotater : public Touchable {
 public:
  /// Degrees that one drag stays below, either way.
  static constexpr float MAX_ANGLE = 175;
  /// Seconds.
  static constexpr float ROTATE_BACK_TIME = 0.3f;

  /// Degrees for each pixel.
  float rotateSpeed = 1;

 protected:
  DragRotater() { drags = true; }

  /// May be empty.
  virtual Ref<Object> target() const = 0;

 private:
  void awake() override;
  void update() override;

  void drag_to(float x);
  void turn(float degrees) const;

  bool isRotatingBack = false;
  float rotateAngle = 0;
  float rotateBackSpeed = 0;
  float rotateBackCounter = 0;
  bool dragging_ = false;
  float finger_ = 0;
};

class CharacterRotater final : public DragRotater {
 public:
  Ref<Object> rootCharacter;

 private:
  Ref<Object> target() const override { return rootCharacter; }
};

class ProfileRotater final : public DragRotater {
 public:
  /// Its first child is turned.
  Ref<Object> user;

 private:
  Ref<Object> target() const override { return user ? user->child(0) : nullptr; }
};

/// Spins its object about the vertical.
class Rotate final : public Component {
 private:
  void start() override { angle = to_euler(transform().rotation()); }
  void update() override;

  Vec3 angle{0};
};

}  // namespace Zandory::UI
