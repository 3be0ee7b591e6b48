/*
 * Turns each frame's touches into gesture signals through a small state machine. The first touch
 * seen while idle decides whether the whole sequence is ignored or pressed. Movement beyond the
 * tap tolerance makes a press a drag, and the frame in which all touches have ended leads back to
 * idle. The gesture is rebuilt in each frame and keeps only its picked object.
 */
#include "platform/input/gestures.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/ui/touchable.h"

namespace Zandory {
namespace {

Ref<Object> pick(Vec2 pixel) {
  const Ref<Camera> camera = Camera::main();
  const std::optional<RayHit> hit = camera ? raycast(camera->ray_through(pixel)) : std::nullopt;
  return hit ? hit->object : nullptr;
}

}  // namespace

void Gestures::recognise() {
  const std::vector<Touch>& touches = input().touches();
  if (touches.empty()) return;
  const Touch& first = touches.front();
  if (state_ == State::idle) {
    state_ = yields_to_ui && finger_over_ui(first.finger) ? State::ignoring : State::pressing;
    gesture_ = {.picked = pick(first.position)};
    origin_ = first.position;
    may_tap_ = true;
  }
  const bool over = std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::ended; });
  if (state_ == State::ignoring) {
    if (over) state_ = State::idle;
    return;
  }

  const Touch& second = touches.size() > 1 ? touches[1] : first;
  gesture_ = {(first.position + second.position) / 2.0f, (first.delta + second.delta) / 2.0f,
              static_cast<int>(touches.size()), gesture_.picked};
  if (touches.size() > 1) {
    may_tap_ = false;
    // A second finger shifts the midpoint at once: with fingers at x 100 and 300 it jumps from 100
    // to 200. Moving the origin along keeps that jump from starting a drag.
    if (second.phase == TouchPhase::began) origin_ = gesture_.position;
  }
  if (state_ == State::pressing && gesture_.delta != Vec2(0) &&
      glm::distance(gesture_.position, origin_) > tap_tolerance()) {
    state_ = State::dragging;
    drag_started.raise(gesture_);
  }
  if (state_ == State::dragging && (gesture_.delta != Vec2(0) || touches.size() > 1)) dragged.raise(gesture_);
  if (touches.size() == 2) follow_two_fingers();

  if (!over) return;
  if (std::exchange(state_, State::idle) == State::dragging) return drag_ended.raise(gesture_);
  if (may_tap_) tapped.raise(gesture_);
}

void Gestures::follow_two_fingers() {
  const Touch &a = input().touches()[0], &b = input().touches()[1];
  const Vec2 now = b.position - a.position;
  // Taking the deltas back gives the vector between the fingers one frame ago. From (100, 0) to
  // (0, 110) the twist is atan2(11000, 0), or 90 degrees, and the pinch is 10.
  const Vec2 before = now - (b.delta - a.delta);
  gesture_.twist = glm::degrees(std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)));
  gesture_.pinch = glm::length(now) - glm::length(before);

  // Rounding alone must not make a twist of a pinch, or the other way round.
  if (std::abs(gesture_.twist) > 0.01f) twisted.raise(gesture_);
  if (std::abs(gesture_.pinch) > 0.05f) pinched.raise(gesture_);
}

}  // namespace Zandory
