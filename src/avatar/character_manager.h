#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avatar/character.h"
#include "avatar/records.h"
#include "framework/singleton.h"
#include "platform/core/template.h"

namespace Zandory {

/// Turns an avatar description into a dressed avatar, and changes single parts of a living one.
class CharacterManager final : public QFrame::MonoSingleton<CharacterManager> {
 public:
  using Character = Characters::Character;
  using CharacterData = Characters::CharacterData;
  using FeatureData = Characters::FeatureData;
  using Finished = Callback<Ref<Character>>;

  std::shared_ptr<Template> maleTemplate, femaleTemplate;
  std::shared_ptr<Template> photoMaleTemplate, photoFemaleTemplate;
  std::shared_ptr<Template> greetMaleTemplate, greetFemaleTemplate;
  std::shared_ptr<Template> newMaleTemplate, newFemaleTemplate;
  std::shared_ptr<Template> tovikaFemaleTemplate, tovikaMaleTemplate;

  /// Builds the avatar of a description file, out of sight, and hands it over two frames later; a part that fails is
  /// logged and left out. A build that fails calls `failed` instead, possibly before this returns. Neither that nor one
  /// whose caller has gone meanwhile leaves an avatar behind.
  void AssembleCharacter(const std::string& characterjsonPath, Characters::CharacterType characterType,
                         Finished handAssembleCharacterFinish, Callback<> failed = nullptr);

  /// These dress an avatar that exists: a whole figure, and a Tovika head.
  void AssembleCharacter(Ref<Character> character, std::optional<CharacterData> data, Finished finished);
  void AssembleQuibCharacter(Ref<Character> character, std::optional<CharacterData> data, Finished finished);

  // Each gives an undressed avatar of one set of templates.
  Ref<Character> CreateCharacter(Sex sex) const { return create(sex, maleTemplate, femaleTemplate); }
  Ref<Character> CreateNewCharacter(Sex sex) const { return create(sex, newMaleTemplate, newFemaleTemplate); }
  Ref<Character> CreatePhotoBoothCharacter(Sex sex) const {
    return create(sex, photoMaleTemplate, photoFemaleTemplate);
  }
  Ref<Character> CreateGreetCharacter(Sex sex) const { return create(sex, greetMaleTemplate, greetFemaleTemplate); }
  Ref<Character> CreateTovikaCharacter(Sex sex) const { return create(sex, tovikaMaleTemplate, tovikaFemaleTemplate); }

  /// Puts a part's item on and, once it is in place, colours it.
  void UpdateCharacterSkin(const Ref<Character>& character, const std::optional<FeatureData>& data, bool bTovika);
  void UpdateCharacterFeature(const Ref<Character>& character, const std::optional<FeatureData>& data, bool bTovika,
                              const Callback<bool>& handleUpdateComplete);
  void UpdateCharacterFeatureColor(const Ref<Character>& character, const std::optional<FeatureData>& data,
                                   bool bTovika);
  /// Whether a Tovika avatar takes this part's item with "bs_" before its name.
  static bool CheckAddPrefixFeature(Characters::FeatureType type);

  /// A list of avatars to destroy together.
  void AddCharacter(const Ref<Character>& character);
  void RemoveCharacter(const Ref<Character>& character) { std::erase(_characterLst, character); }
  void ClearCharacters();

  static void StopCharacterAnim(const Ref<Character>& character);
  static void RePlayCharacterAnim(const Ref<Character>& character);

 private:
  static Ref<Character> create(Sex sex, const std::shared_ptr<Template>& male, const std::shared_ptr<Template>& female);
  Ref<Character> create(Sex sex, Characters::CharacterType type) const;
  Routine StartAssembleCharacter(Ref<Character> character, std::optional<CharacterData> data, bool bTovika,
                                 Finished finished, Callback<> failed);

  std::vector<Ref<Character>> _characterLst;
};

}  // namespace Zandory
