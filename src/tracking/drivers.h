#pragma once

#include <array>
#include <vector>

#include "avatar/character.h"
#include "platform/render/skinned_renderer.h"

// Each moves a part of an avatar by the tracker's results for one face. While the camera modes' state says that avatars
// are not to be driven, they leave it alone.
namespace Zandory {

class TovikaTouchHandler;

/// For each expression coefficient, the one that is its mirror image.
inline constexpr std::array<int, 56> mirrorBlendShape = {
    1,  0,  3,  2,  5,  4,  7,  6,  9,  8,  11, 10, 13, 12, 15, 14, 16, 18, 17, 19, 22, 21, 20, 24, 23, 26, 25, 28,
    27, 30, 29, 32, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 44, 46, 49, 48, 47, 52, 51, 50, 55, 54, 53};

/// What the drivers have in common: a face, and a pose of rest.
class FaceDriver : public Component {
 public:
  int faceid = 0;
  /// While set, the face counts as absent.
  bool pauseUpdate = false;

  void OnSwitchCamera(bool isSwitching) { pauseUpdate = isSwitching; }
  void ResetTransform();

 protected:
  /// Takes the pose of rest from where the object is.
  void awake() override;
  void rest();

  Quat m_rotation0 = no_rotation;
  Vec3 m_position0{0};
};

/// Moves and turns its object with the head, and puts it out of sight while the face is not tracked.
class HeadController final : public FaceDriver {
 public:
  /// Its spring bones rest while it is hidden.
  Ref<Characters::Character> mCharacter;

  void HideAvatar();
  void ShowAvatar();

 private:
  void awake() override;
  void update() override;

  bool mBHideAvatarNow = true;
};

/// Sets the blend shapes of its object's mesh from the expression; mirrored, with the front camera.
class StdController final : public FaceDriver {
 public:
  Ref<HeadController> mHeadController;
  /// For each blend shape, the number of its coefficient, from 1 to 56. Any other number drives nothing.
  std::vector<int> activeUnits;

  /// To be called after changing `activeUnits`.
  void SetMirrorAciveUnits();

 private:
  void awake() override;
  void update() override;

  Ref<SkinnedRenderer> skinnedMeshRenderer;
  int blendShapeCount = 0;
  std::vector<int> mirrorActiveUnits;
};

/// Turns an eyeball with the pupil.
class EyeController final : public FaceDriver {
 public:
  Ref<HeadController> mHeadController;
  /// Whenever this has turned the avatar, the eye looks at the screen again.
  Ref<TovikaTouchHandler> tovikaTouchHander;
  bool BLookAtScreen = true;

  void OnEyeRotateHandler();

 private:
  void awake() override;
  void on_enable() override;
  void on_disable() override;
  void update() override;

  Ref<Renderer> rend;
  Vec2 last_pupil_pos{0};
};

}  // namespace Zandory
