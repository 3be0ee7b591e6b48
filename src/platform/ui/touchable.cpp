/*
 * Turns the pointer's state into signals for one `Touchable` at a time. `route` keeps the holder
 * from the press to the release, whatever the pointer passes over, except that a drag may hand it
 * to an ancestor that wants drags.
 */
#include "platform/ui/touchable.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/ui/canvas.h"

namespace Zandory {
namespace {

Ref<Touchable> nearest(Ref<Object> object, bool for_drag) {
  for (; object; object = object->parent()) {
    const Ref<Touchable> touchable = object->get<Touchable>();
    if (touchable && touchable->active() && (touchable->drags || !for_drag)) return touchable;
  }
  return nullptr;
}

}  // namespace

void PointerRouter::route() {
  const Pointer pointer = input().pointer();
  if (pointer.pressed) {
    origin_ = previous_ = pointer.position;
    dragging_ = false;
    holder_ = touchable_at(origin_);
    if (holder_) holder_->pressed.raise(origin_);
  }
  if (holder_ && !dragging_ && glm::distance(pointer.position, origin_) > tap_tolerance()) {
    // The search starts at the holder itself, so one that wants drags keeps the pointer. If none
    // does, `dragging_` stays false and a release on the holder still clicks.
    const Ref<Touchable> taker = nearest(holder_->object(), true);
    dragging_ = bool(taker);
    if (taker && taker != holder_) {
      std::exchange(holder_, taker)->released.raise(pointer.position);
      // The taker hears the place of the original press, so its first drag covers the whole way
      // from there.
      if (holder_) holder_->pressed.raise(origin_);
    }
  }
  if (holder_ && dragging_ && std::exchange(previous_, pointer.position) != pointer.position) {
    holder_->dragged.raise(pointer.position);
  }
  if (!holder_ || !pointer.released) return;
  const Ref<Touchable> holder = std::exchange(holder_, nullptr);
  // Decided before `released` is raised, because its handlers may change what lies under the
  // pointer.
  const bool click = !dragging_ && touchable_at(pointer.position) == holder;
  holder->released.raise(pointer.position);
  if (holder && click) holder->clicked.raise();
}

Ref<Touchable> PointerRouter::touchable_at(Vec2 pixel) {
  const Ref<Graphic> graphic = graphic_at(pixel);
  return graphic ? nearest(graphic->object(), false) : nullptr;
}

bool finger_over_ui(int finger) {
  const auto touch = std::ranges::find(input().touches(), finger, &Touch::finger);
  return touch != input().touches().end() && graphic_at(touch->position);
}

// A screen 1080 wide allows 15 pixels.
float tap_tolerance() { return static_cast<float>(device().screen.width) / 72; }

}  // namespace Zandory
