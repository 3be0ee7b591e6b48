/*
 * Prepares the face mode's scene and moves, turns and scales the avatar's root straight from the
 * touches. While fewer than two fingers are down, `update` keeps remembering the root's scale and
 * rotation; two fingers then work from that memory, so their turn and scale are measured from the
 * start of the gesture and small errors do not add up.
 */
#include "scenes/ar/face_ar.h"

#include "platform/core/scenes.h"
#include "platform/input/input.h"
#include "platform/render/collider.h"
#include "shell/home.h"
#include "shell/home_native.h"

namespace Zandory {

bool is_scene_for_two() { return scenes().active().find("Double") != std::string::npos; }

void FaceARCharactor::start() {
  mLoadingImage = Object::find("LoadingImage");
  mFindPlace = Object::find("FindPlace");
  for (const Ref<Object>& hint : {mLoadingImage, mFindPlace}) {
    // No width makes a hint invisible while its object stays active.
    if (hint) hint->transform.local_scale = {0, 1, 1};
  }
  after(seconds(0.5f), [] {
    HomeNative::_orvelCameraFrontNow(true);
    Home::instance().ShowCurrentSceneSuccess();
  });
}

void FaceARMoveRotateScale::start() {
  remember_placement();
  start_rotation_ = cachedAugmentationRotation;
  // Read once, so that pointer positions are projected at the same depth and their differences can
  // be used as movements.
  _characterScreenPosZ = characterRoot->transform.local_position.z;
}

void FaceARMoveRotateScale::update() {
  follow_pointer();
  const std::vector<Touch>& touches = input().touches();
  if (touches.size() == 2) follow_two_fingers(touches[0].position - touches[1].position);
  // Comes after `follow_pointer`, so it sees this frame's changes. With two or more fingers the
  // memory must stand still, or the turn would be applied again on top of itself.
  if (touches.size() < 2) remember_placement();
  // Other numbers of fingers leave the setting as it was.
  if (touches.size() == 5 || touches.size() == 6) enablePinchScaling = touches.size() == 6;
}

void FaceARMoveRotateScale::follow_pointer() {
  const Pointer& pointer = input().pointer();
  const Vec3 point = Camera::main()->screen_to_world({pointer.position, _characterScreenPosZ});
  Transform& root = characterRoot->transform;
  if (pointer.pressed) {
    _isDown = true;
    _originPos = point;
  }
  // Adds the way since the last frame instead of placing the root at the pointer, so gripping it
  // off centre causes no jump. In the frame of the press the two points are equal and nothing
  // moves.
  if (pointer.held && _isDown) root.set_position(root.position() + point - std::exchange(_originPos, point));
  if (pointer.released) {
    _isDown = false;
    log_info("characterPos => ({}, {}, {})", root.position().x, root.position().y, root.position().z);
    HomeNative::_orvelTapScreenAction();
  }
}

void FaceARMoveRotateScale::follow_two_fingers(Vec2 span) {
  const float angle = glm::degrees(std::atan2(span.y, span.x)), distance = glm::length(span);
  // In the first frame the stored angle and distance equal the current ones, which gives a turn of
  // 0 and a factor of 1.
  if (std::exchange(isFirstFrameWithTwoTouches, false)) {
    cachedTouchAngle = angle;
    cachedTouchDistance = distance;
  }
  if (!enableRotation) return;
  Transform& root = characterRoot->transform;
  // The root turns three degrees for one of the fingers: from 10 to 20 degrees, y changes by -30.
  root.set_local_euler(cachedAugmentationRotation - Vec3(0, 3 * (angle - cachedTouchAngle), 0));
  // Two touches that began on the same spot have distance 0, which cannot be divided by.
  if (enablePinchScaling && cachedTouchDistance > 0) {
    // From a scale of 0.5, fingers going from 100 to 300 pixels apart give 1.5.
    root.local_scale = Vec3(std::clamp(cachedAugmentationScale * distance / cachedTouchDistance, 0.1f, 2.0f));
  }
}

void FaceARMoveRotateScale::remember_placement() {
  cachedAugmentationScale = characterRoot->transform.local_scale.x;
  cachedAugmentationRotation = characterRoot->transform.local_euler();
  isFirstFrameWithTwoTouches = true;
}

// Takes the rotation kept by `start`, because `cachedAugmentationRotation` is overwritten whenever
// fewer than two fingers are down.
void FaceARMoveRotateScale::ResetStatus() const {
  // The avatar stands turned to the camera on the mode's root, so a root turned by half would show its back.
  characterRoot->transform.set_local({0, -0.9f, 4}, start_rotation_);
}

bool FaceARMoveRotateScale::isHit() const {
  return raycast(myCamera->ray_through(input().pointer().position)).has_value();
}

}  // namespace Zandory
