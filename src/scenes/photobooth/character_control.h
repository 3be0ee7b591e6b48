#pragma once

#include "platform/core/object.h"

namespace Zandory::PhotoBooth {

/// Moves the avatar root: by touch in the main camera's plane, and by the host's sliders around its axis and in depth.
class CharacterControl final : public Component {
 public:
  /// This object, when not set.
  Ref<Object> characterRoot;
  /// The most that one change turns it by.
  float _minRotateValue = -360, _maxRotateValue = 360;
  float _minDepthValue = -8, _maxDepthValue = 2;

  /// A change is in lengths of the slider.
  void OnCharacterRotate(float changeValue);
  /// What goes past a bound is remembered, so the depth stays in step with the slider.
  void OnCharacterScale(float changeValue, float curSlideValue);
  void OnResetCharacter();
  /// What a reset goes back to: a pair stands further off than one avatar.
  void SetRootDefaultDeep(bool isDouble);

  void SetCharacterRootPos(Vec3 pos) { root().local_position = pos; }
  void SetCharacterRootAngle(float angleY) { root().set_local_euler({0, angleY, 0}); }
  /// Makes a drag move the root as far as the finger, at its present depth.
  void SetCharacterScreenPosZ();
  /// Holds the root to a width that grows with the depth slider.
  void SetCharacterRootBorder();

 private:
  static constexpr float _oriRotateValue = 0;
  static constexpr float _rotateBase = 360;
  static constexpr float _depthBase = 10;

  void awake() override;
  void update() override;
  Transform& root() const { return characterRoot->transform; }

  float _oriDepthValue = 0, _depthVaue = 0;
  float _defaultSliderValue = 0.2f, _curSliderValue = 0.2f;
  float _characterScreenPosZ = 0;
  Vec3 _originPos{0};
  bool _isDown = false;
};

}  // namespace Zandory::PhotoBooth
