#pragma once

#include <memory>
#include <vector>

#include "assets/asset_type.h"
#include "platform/animation/spring_bone.h"
#include "platform/render/skinned_renderer.h"

namespace Zandory::Characters {

class CharacterAnimationPlayer;
class FeatureUpdater;

/// Where an avatar waits while it must not be seen.
inline constexpr Vec3 out_of_sight{10000, 10000, 10000};

/// The root of an avatar, and the handle that the rest of the engine holds.
class Character final : public Component {
 public:
  static constexpr float DEFAULT_OUTLINE = 0.004f;

  /// The user's own avatar, which `CharacterSpawner` makes and destroys.
  static Ref<Character>& user();

  /// Which of a scenario's entries is this avatar's.
  int index = 0;
  Ref<CharacterAnimationPlayer> animationPlayer;
  Signal<> onSkinColorUpdate;
  /// The middle of the figure; a tap on the avatar hits its collider.
  Ref<Object> characterCenter;
  Ref<SkinnedRenderer> body;
  /// In the order that dressing from a profile relies on; `AssembleCharacter` has them by feature.
  std::vector<Ref<FeatureUpdater>> featureUpdaters;
  /// Put back when a suit brings no body texture.
  std::shared_ptr<Texture> BodyDefultTexture;
  /// Set on the user's avatar when its dressing has completed.
  bool ready = false;
  Sex CharacterSex = Sex::female;

  void SetActive(bool active) { object().set_active(active); }
  void SetLocalPosition(Vec3 position) { transform().local_position = position; }

  /// Off at once; on only in the next frame, when the avatar has been put where it belongs.
  void SetSpringBoneEnable(bool enable);
  void SetSpringBoneArrEnable(bool enable);

  Color skinColor() const { return mSkinColor; }
  void set_skinColor(Color color);
  float outlineWidth() const;

  /// A player with the same settings, on a new object.
  CharacterAnimationPlayer& CreateAnimationPlayer() const;

 private:
  void awake() override;
  Routine DelaySpringBoneEnable(bool enable);

  Color mSkinColor = transparent;
  std::vector<Ref<SpringBone>> springBones;
};

}  // namespace Zandory::Characters
