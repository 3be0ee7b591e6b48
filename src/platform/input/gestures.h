#pragma once

#include "platform/core/global.h"
#include "platform/core/object.h"

namespace Zandory {

struct Gesture {
  /// In screen pixels; with two fingers, the point between them.
  Vec2 position{0};
  /// Since the previous frame.
  Vec2 delta{0};
  int fingers = 1;
  /// What a ray from the main camera hit where the first finger came down.
  Ref<Object> picked;
  /// Since the previous frame: degrees anticlockwise, and pixels that the fingers have moved apart.
  float twist = 0;
  float pinch = 0;
};

/// Makes gestures of the touches that do not begin on the UI.
class Gestures {
 public:
  Signal<const Gesture&> tapped;
  Signal<const Gesture&> drag_started;
  Signal<const Gesture&> dragged;
  Signal<const Gesture&> drag_ended;
  Signal<const Gesture&> twisted;
  Signal<const Gesture&> pinched;

  /// Off, it also takes the touches that begin on the UI.
  bool yields_to_ui = true;

  /// Called by the frame.
  void recognise();

 private:
  enum class State { idle, ignoring, pressing, dragging };

  void follow_two_fingers();

  State state_ = State::idle;
  Gesture gesture_;
  Vec2 origin_{0};
  bool may_tap_ = false;
};

inline Gestures& gestures() { return global<Gestures>(); }

}  // namespace Zandory
