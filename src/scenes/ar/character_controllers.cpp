/*
 * Two controllers that turn gestures into changes of their own transforms. `CharacterController`
 * turns and scales by itself but leaves taps and drags to the `ARAdapter`;
 * `VuforiaCharacterController` also does the moving, by casting a ray. In both, `isDragging` keeps
 * twists and pinches from acting during a drag.
 */
#include "scenes/ar/character_controllers.h"

#include "avatar/character.h"
#include "platform/core/scenes.h"
#include "platform/render/collider.h"
#include "scenes/ar/ar_adapter.h"
#include "scenes/ar/face_ar.h"

namespace Zandory::AR {
namespace {

using Characters::Character;

// With two avatars anything picked but "Hit Plane" can be dragged, otherwise only the user's
// `characterCenter`. That case dereferences the user, which the check in `bind` has made sure of.
bool may_drag(const Ref<Object>& picked) {
  return picked && (is_scene_for_two() ? picked->name != "Hit Plane" : picked == Character::user()->characterCenter);
}

}  // namespace

void GestureState::turn(Transform& root, float twist) {
  // A twist of 10 at speed 2.5 turns the root by -25 degrees, and the same amount is added to the
  // offset.
  rotationOffsetY -= twist * rotateSpeed;
  root.rotate({0, -twist * rotateSpeed, 0});
}

void CharacterController::start() {
  const auto bind = [this](Signal<const Gesture&>& signal, void (CharacterController::*handler)(const Gesture&)) {
    signal.connect(this, [=, this](const Gesture& gesture) {
      // Checked at each gesture rather than when connecting, so `blockInput` and the user's avatar
      // may change at any time. Handlers rely on this and do not check again.
      if (active() && !blockInput && Character::user()) (this->*handler)(gesture);
    });
  };
  bind(gestures().tapped, &CharacterController::tap);
  bind(gestures().drag_started, &CharacterController::start_drag);
  bind(gestures().dragged, &CharacterController::drag);
  bind(gestures().drag_ended, &CharacterController::end_drag);
  bind(gestures().twisted, &CharacterController::twist);
  bind(gestures().pinched, &CharacterController::pinch);
}

void CharacterController::tap(const Gesture& gesture) {
  if (!inputBlockers.empty()) return;
  isDragging = false;
  ARAdapter::instance().OnClick(gesture.position);
}

void CharacterController::start_drag(const Gesture& gesture) {
  if (!may_drag(gesture.picked)) return;
  isDragging = true;
  ARAdapter::instance().OnDragStart();
}

void CharacterController::drag(const Gesture& gesture) {
  if (!may_drag(gesture.picked)) return;
  // A second finger suspends the drag, which lets `twist` and `pinch` through.
  isDragging = gesture.fingers == 1;
  if (isDragging) ARAdapter::instance().OnDrag(gesture.delta);
}

void CharacterController::end_drag(const Gesture&) {
  // A drag that `may_drag` refused has not set the flag, so the adapter hears of no end to it.
  if (std::exchange(isDragging, false)) ARAdapter::instance().OnDragEnd();
}

void CharacterController::twist(const Gesture& gesture) {
  if (!isDragging) turn(transform(), gesture.twist);
}

void CharacterController::pinch(const Gesture& gesture) {
  if (isDragging) return;
  // The step grows with `initScale`, as the limits do: at an `initScale` of 2, a pinch of 100 adds
  // about 0.57, within 0.6 to 10.
  const float scale = transform().local_scale.x + gesture.pinch * initScale * scaleSpeed;
  transform().local_scale = Vec3(std::clamp(scale, initScale * minScale, initScale * maxScale));
}

void VuforiaCharacterController::start() {
  cameraDirection = 0;
  Gestures& service = gestures();
  service.tapped.connect(this, [this](const Gesture& gesture) {
    isDragging = false;
    move_to(gesture.position);
  });
  service.drag_started.connect(this, [this](const Gesture& gesture) {
    // The drag has to begin on something other than the plane; from then on the object follows the
    // finger across the plane.
    if (gesture.fingers == 1 && gesture.picked && gesture.picked->name != "Plane") isDragging = true;
  });
  service.dragged.connect(this, [this](const Gesture& gesture) {
    if (gesture.fingers == 1 && isDragging) move_to(gesture.position);
  });
  service.drag_ended.connect(this, [this](const Gesture&) { isDragging = false; });
  service.twisted.connect(this, [this](const Gesture& gesture) {
    if (!isDragging) turn(transform(), gesture.twist);
  });
  service.pinched.connect(this, [this](const Gesture& gesture) {
    // Only the direction of the pinch counts, so one event changes the scale by 0.01 however far
    // the fingers moved.
    if (!isDragging) scale_by(0.01f * glm::sign(gesture.pinch));
  });
}

void VuforiaCharacterController::move_to(Vec2 pixel) const {
  const std::optional<RayHit> hit = raycast(ARCamera->ray_through(pixel), 10000, mask);
  // A ray that hits nothing, or something other than the plane, leaves the object where it is.
  if (!hit || hit->object->name != "Plane") return;
  const Vec3 point = hit->point;
  log_info("click object name is {} , hit point ({}, {}, {})", hit->object->name, point.x, point.y, point.z);
  transform().set_position(point);
}

void VuforiaCharacterController::scale_by(float step) const {
  Vec3& scale = transform().local_scale;
  scale += step;
  // A limit holds only for steps towards it. An object that starts at 3 with a maximum of 2
  // shrinks smoothly to 2.99, while a step up would set it to 2.
  if (step > 0 && scale.x > maxScale) scale = Vec3(maxScale);
  if (step < 0 && scale.x < minScale) scale = Vec3(minScale);
}

}  // namespace Zandory::AR
