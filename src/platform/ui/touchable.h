#pragma once

#include "platform/input/input.h"
#include "platform/ui/panel.h"

namespace Zandory {

/// Hears the pointer when it comes down on a graphic of this object, or of one below it that has no `Touchable` nearer.
class Touchable : public Component {
 public:
  /// Whether it wants drags. One that does not leaves them to the nearest above that does, and is then not clicked.
  bool drags = false;

  // Each comes with the pointer's place in screen pixels.
  Signal<Vec2> pressed;
  /// In every frame in which the pointer has moved, once it has left the place of the press.
  Signal<Vec2> dragged;
  /// When the pointer is lifted, or a drag takes it elsewhere.
  Signal<Vec2> released;
  /// After a release on the same thing, without a drag.
  Signal<> clicked;
};

/// Passes the pointer on to the `Touchable`s, once in each frame.
class PointerRouter {
 public:
  void route();

 private:
  static Ref<Touchable> touchable_at(Vec2 pixel);

  Ref<Touchable> holder_;
  Vec2 origin_{0};
  Vec2 previous_{0};
  bool dragging_ = false;
};

/// Whether that finger is on a graphic that takes touches.
bool finger_over_ui(int finger);

/// How far a finger may wander, in screen pixels, and still be tapping.
float tap_tolerance();

}  // namespace Zandory
