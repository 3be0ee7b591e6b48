/*
 * Holds what the parts of an avatar share: the spring bones, gathered once on waking, the skin
 * colour, whose change is signalled to listeners, and the user's own avatar in a global slot.
 */
#include "avatar/character.h"

#include "avatar/animation/animation_player.h"
#include "platform/core/global.h"

namespace Zandory::Characters {
namespace {

struct User {
  Ref<Character> avatar;
};

}  // namespace

Ref<Character>& Character::user() { return global<User>().avatar; }

void Character::awake() { springBones = object().all_below<SpringBone>(); }

void Character::SetSpringBoneEnable(bool enable) {
  if (springBones.empty()) return;
  if (enable) {
    run(DelaySpringBoneEnable(true));
  } else {
    SetSpringBoneArrEnable(false);
  }
}

Routine Character::DelaySpringBoneEnable(bool enable) {
  co_await next_frame();
  SetSpringBoneArrEnable(enable);
}

void Character::SetSpringBoneArrEnable(bool enable) {
  for (const Ref<SpringBone>& bone : springBones) {
    // A bone may have gone since the list was gathered.
    if (bone) bone->set_enabled(enable);
  }
}

void Character::set_skinColor(Color color) {
  mSkinColor = color;
  onSkinColorUpdate.raise();
}

// Follows the parent's x scale: a scale of 2 gives 0.008, and no parent gives 0.004.
float Character::outlineWidth() const {
  return DEFAULT_OUTLINE * (object().parent() ? object().parent()->transform.local_scale.x : 1);
}

CharacterAnimationPlayer& Character::CreateAnimationPlayer() const {
  // The player must be set. Going through DefaultScenarios limits the copy to the templates,
  // leaving out the body's clip.
  const DefaultScenarios& defaults = *animationPlayer;
  CharacterAnimationPlayer& copy = Object::create(animationPlayer->object().name).add<CharacterAnimationPlayer>();
  static_cast<DefaultScenarios&>(copy) = defaults;
  copy.headAnimation = animationPlayer->headAnimation;
  return copy;
}

}  // namespace Zandory::Characters
