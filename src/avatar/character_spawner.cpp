/*
 * Keeps at most one user avatar, held in Character::user(): CreateUser makes it through
 * CreateTemplate, and DestroyUser empties that place so that another can be made.
 */
#include "avatar/character_spawner.h"

namespace Zandory::Characters {

void CharacterSpawner::start() {
  if (!maleTemplate) log_error("Male template is missing!");
  if (!femaleTemplate) log_error("Female template is missing!");
}

Ref<Character> CharacterSpawner::CreateUser() {
  if (Character::user()) {
    log_warning("There is already an User instance exist!");
    return Character::user();
  }
  const CharacterProfile& profile = CharacterProfile::instance();
  // With the template missing this stores null, so the next call tries again.
  return Character::user() = CreateTemplate(0, profile.sex, profile.selectedFeatures);
}

Ref<Character> CharacterSpawner::CreateTemplate(int index, Sex sex, const std::vector<FeatureDesc>&) const {
  const std::shared_ptr<Template>& source = sex == Sex::male ? maleTemplate : femaleTemplate;
  if (!source) {
    log_error("Failed to load the {} template", name_of(sex));
    return nullptr;
  }
  const Ref<Character> character = source->instantiate().get<Character>();
  character->index = index;
  return character;
}

void CharacterSpawner::DestroyUser() {
  log_info("DestroyUser invoked");
  // user() is emptied before the object is destroyed, so code that looks there during the
  // destruction finds no avatar.
  if (const Ref<Character> user = std::exchange(Character::user(), nullptr)) user->object().destroy();
}

}  // namespace Zandory::Characters
