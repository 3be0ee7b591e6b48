/*
 * Moves one root transform from two sources: pointer drags read in update, and slider changes
 * passed in by the booth. Both depend on the root's screen depth, which is measured again after
 * each scale or reset, because a drag turns pointer positions into world points at that depth. A
 * reset must therefore come before the first drag.
 */
#include "scenes/photobooth/character_control.h"

#include <algorithm>

#include "framework/click_is_over_ui.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace Zandory::PhotoBooth {
namespace {

bool first_touch_is_over_ui() {
  const std::vector<Touch>& touches = input().touches();
  return !touches.empty() && QFrame::ClickIsOverUI::Instance().IsPointerOverUIObject(touches.front().finger);
}

}  // namespace

void CharacterControl::awake() {
  if (!characterRoot) characterRoot = object();
}

void CharacterControl::update() {
  const Pointer& pointer = input().pointer();
  const auto finger = [&] { return Camera::main()->screen_to_world({pointer.position, _characterScreenPosZ}); };

  if (pointer.pressed) {
    // Decided once per press: a drag that began over the UI stays ignored until the next press.
    _isDown = !first_touch_is_over_ui();
    if (_isDown) _originPos = finger();
  } else if (pointer.held && _isDown) {
    const Vec3 reached = finger();
    // Moves by the step since the last frame: from an origin of x 1.0 to 1.2 adds 0.2, and 1.2
    // becomes the new origin.
    root().set_position(root().position() + reached - std::exchange(_originPos, reached));
  } else if (pointer.released) {
    _isDown = false;
    const Vec3 place = root().position();
    log_warning("characterPos => ({}, {}, {})", place.x, place.y, place.z);
  }
}

void CharacterControl::OnCharacterRotate(float changeValue) {
  root().rotate({0, std::clamp(changeValue * _rotateBase, _minRotateValue, _maxRotateValue), 0});
}

void CharacterControl::OnCharacterScale(float changeValue, float curSlideValue) {
  _curSliderValue = curSlideValue;
  _depthVaue += changeValue * _depthBase;
  root().local_position.z = std::clamp(_depthVaue, _minDepthValue, _maxDepthValue);
  SetCharacterScreenPosZ();
}

void CharacterControl::OnResetCharacter() {
  _depthVaue = _oriDepthValue;
  _curSliderValue = _defaultSliderValue;
  SetCharacterRootAngle(_oriRotateValue);
  SetCharacterRootPos({0, 0, _oriDepthValue});
  SetCharacterScreenPosZ();
}

void CharacterControl::SetRootDefaultDeep(bool isDouble) {
  // Both pairs of values lie on depth = 2 - 10 * slider: 0.2 gives 0 and 0.3 gives -1. The
  // slider's ends, 0 and 1, then meet the depth bounds 2 and -8.
  _oriDepthValue = isDouble ? -1 : 0;
  _defaultSliderValue = isDouble ? 0.3f : 0.2f;
}

void CharacterControl::SetCharacterScreenPosZ() {
  if (const Ref<Camera> camera = Camera::main()) _characterScreenPosZ = camera->world_to_screen(root().position()).z;
}

void CharacterControl::SetCharacterRootBorder() {
  Vec3 place = root().position();
  place.x = std::max(std::min(place.x, _curSliderValue * 1.6f + 0.1f), (1 - _curSliderValue) * 1.6f - 1.7f);
  root().set_position(place);
}

}  // namespace Zandory::PhotoBooth
