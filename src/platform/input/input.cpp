/*
 * Queues touch reports as they arrive and replays them at the start of a frame, so that the state
 * stays fixed until the next. A finger goes through at most one of coming down and lifting per
 * frame. An event that has to wait holds back all behind it, which keeps their order.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <utility>

#include "platform/core/clock.h"
#include "platform/device/device.h"

namespace Zandory {
namespace {

constexpr double double_tap_seconds = 0.3;
constexpr float double_tap_reach = 0.06f;  // of the screen's width

}  // namespace

void Input::report_key(int key, bool down) {
  if (key >= 'a' && key <= 'z') key += 'A' - 'a';
  if (key < 0 || key >= static_cast<int>(held_.size())) return;
  // A repeated report for a key that is already held is no new press.
  if (down && !held_[key]) newly_pressed_[key] = true;
  held_[key] = down;
}

void Input::begin_frame() {
  pressed_ = std::exchange(newly_pressed_, {});

  // An ended touch was visible for one frame. It goes before the events are applied, so its finger
  // number can come down again.
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::ended; });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::stationary;
    touch.delta = Vec2(0);
  }
  while (!events_.empty() && apply(events_.front())) events_.pop_front();
  follow_pointer();
}

bool Input::apply(const Event& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (event.down) {
      touches_.push_back(
          {event.finger, TouchPhase::began, event.position, {}, event.position, count_tap(event.position)});
    }
    return true;
  }
  if (touch->phase == TouchPhase::began || touch->phase == TouchPhase::ended) return false;

  // Several moves in one frame add up: 10 to 14 to 20 gives a delta of 10.
  touch->delta += event.position - std::exchange(touch->position, event.position);
  if (!event.down) {
    touch->phase = TouchPhase::ended;
  } else if (touch->delta != Vec2(0)) {
    touch->phase = TouchPhase::moved;
  }
  return true;
}

int Input::count_tap(Vec2 position) {
  const double now = engine_clock().time();
  // The new touch is not in the list yet, so a finger that joins another starts again at 1. On a
  // screen 1000 pixels wide, the reach is 60.
  const bool repeats = touches_.empty() && last_tap_ && now - last_tap_->time < double_tap_seconds &&
                       glm::distance(position, last_tap_->position) < double_tap_reach * device().screen.width;
  last_tap_ = Tap{now, position, repeats ? last_tap_->count + 1 : 1};
  return last_tap_->count;
}

void Input::follow_pointer() {
  pointer_ = {pointer_.position};
  if (!pointer_finger_ && !touches_.empty() && touches_.front().phase == TouchPhase::began) {
    pointer_finger_ = touches_.front().finger;
  }
  if (!pointer_finger_) return;

  // The finger is sure to be found: it is forgotten below in the frame that shows it ended, before
  // the next one erases the touch.
  const Touch& touch = *std::ranges::find(touches_, *pointer_finger_, &Touch::finger);
  const bool ended = touch.phase == TouchPhase::ended;
  pointer_ = {touch.position, touch.phase == TouchPhase::began, !ended, ended};
  if (ended) pointer_finger_.reset();
}

}  // namespace Zandory
