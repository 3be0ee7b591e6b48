#pragma once

#include <memory>
#include <vector>

#include "assets/character_profile.h"
#include "avatar/character.h"
#include "framework/singleton.h"
#include "platform/core/template.h"

namespace Zandory::Characters {

/// Makes and destroys `Character::user()`. The avatar comes undressed: its `InitAssembleCharacter` dresses it.
class CharacterSpawner final : public QFrame::MonoSingleton<CharacterSpawner> {
 public:
  std::shared_ptr<Template> maleTemplate;
  std::shared_ptr<Template> femaleTemplate;

  /// The user's avatar, made for the selected sex unless there is one. Empty when the template is missing.
  Ref<Character> CreateUser();
  Ref<Character> CreateTemplate(int index, Sex sex, const std::vector<FeatureDesc>& initFeatures = {}) const;
  void DestroyUser();

 private:
  void start() override;
};

}  // namespace Zandory::Characters
