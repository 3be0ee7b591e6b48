/*
 * Builds avatars from description files and dresses those that already exist. For a file, the text
 * is parsed, a template chosen by sex and type is instantiated out of sight, and
 * StartAssembleCharacter puts the parts on a frame later, one by one through UpdateCharacterSkin.
 * The overloads for an existing avatar enter at that same routine, but pass no failure callback,
 * so a failure there shows only in the log. Since the work spans frames, the avatar is tested
 * again after each wait.
 */
#include "avatar/character_manager.h"

#include <typeinfo>

#include "avatar/animation/animation_player.h"
#include "framework/file_utility.h"
#include "framework/json.h"
#include "framework/log.h"

namespace Zandory {

using namespace Characters;

namespace {

std::optional<CharacterData> read_description(const std::string& path) {
  if (path.empty()) {
    log_fault("CharacterManager::AssembleCharacter param characterjsonPath error");
    return std::nullopt;
  }
  const std::string text = CommonUtils::FileUtility::ReadText(path);
  if (text.empty()) {
    log_fault("CharacterManager::AssembleCharacter characterJsonStr is empty");
    return std::nullopt;
  }
  log_info("CharacterManager::AssembleCharacter jsonStr => {0}", text);
  try {
    // An empty result and a JsonError both end at the parse error below; the exception only adds
    // its own text to the log.
    if (auto description = QFrame::Json::ToObject<CharacterData>(text)) return description;
  } catch (const JsonError& error) {
    log_error("{}", error.what());
  }
  log_fault("CharacterManager::AssembleCharacter parse error");
  return std::nullopt;
}

}  // namespace

void CharacterManager::AssembleCharacter(const std::string& characterjsonPath, CharacterType characterType,
                                         Finished handAssembleCharacterFinish, Callback<> failed) {
  std::optional<CharacterData> description = read_description(characterjsonPath);
  if (!description) return failed();
  // Gender 1 is male; every other value gives a female avatar.
  const Ref<Character> character = create(description->gender == 1 ? Sex::male : Sex::female, characterType);
  if (!character) {
    log_fault("CharacterManager::AssembleCharacter Create Character is null");
    return failed();
  }
  const bool tovika = characterType == CharacterType::Tovika;
  character->SetLocalPosition(out_of_sight);
  // The avatar is about to be moved from far away, so its spring bones are switched off. The build
  // does not switch them on again; that is left to the receiver, once the avatar is in place.
  if (!tovika) character->SetSpringBoneEnable(false);

  // Holds the reference by value, because it runs frames later, when the avatar may already be
  // gone.
  const auto discard = [character] {
    if (character) character->object().destroy();
  };
  Finished hand_over;
  if (handAssembleCharacterFinish) {
    // Bound to this manager, so the wrapper can still run when the caller has gone. The inner
    // callback then tests false, and the avatar is destroyed instead of being left out of sight
    // with no owner.
    hand_over = {this, [=, finished = std::move(handAssembleCharacterFinish)](const Ref<Character>& built) {
                   finished ? finished(built) : discard();
                 }};
  }
  Callback<> give_up{this, [=] {
                       discard();
                       failed();
                     }};
  run(StartAssembleCharacter(character, std::move(description), tovika, std::move(hand_over), std::move(give_up)));
}

void CharacterManager::AssembleCharacter(Ref<Character> character, std::optional<CharacterData> data,
                                         Finished finished) {
  run(StartAssembleCharacter(std::move(character), std::move(data), false, std::move(finished), nullptr));
}

void CharacterManager::AssembleQuibCharacter(Ref<Character> character, std::optional<CharacterData> data,
                                             Finished finished) {
  run(StartAssembleCharacter(std::move(character), std::move(data), true, std::move(finished), nullptr));
}

Routine CharacterManager::StartAssembleCharacter(Ref<Character> character, std::optional<CharacterData> data,
                                                 bool bTovika, Finished finished, Callback<> failed) {
  // The arguments are taken by value because the caller's own may be gone after this wait. For the
  // same reason the avatar is tested only afterwards.
  co_await next_frame();
  if (!character)
    log_error("updateCharacterFeature param character is null");
  else if (!data)
    log_error("updateCharacterFeature param characterData is null");
  else if (!data->feature)
    log_fault("updateCharacterFeature featureDataLst is null");
  if (!character || !data || !data->feature) co_return failed();

  const std::map<int, FeatureData> parts = data->ToMap();
  // The order of feature_types decides which part goes on first, not the order in the description.
  // A feature that the description lacks is left as it is on the avatar.
  for (const FeatureType type : feature_types) {
    const auto part = parts.find(static_cast<int>(type));
    if (part == parts.end()) continue;
    try {
      UpdateCharacterSkin(character, part->second, bTovika);
    } catch (const std::bad_cast&) {
      log_fault("The avatar's template has the wrong kind of updater for {}", name_of(type));
      co_return failed();
    } catch (...) {
      report_failure("Putting on a part", std::current_exception());
    }
  }
  if (!finished) co_return;
  co_await next_frame();  // The mesh swaps began to wait earlier, so they are done by then.
  character ? finished(character) : failed();
}

Ref<Character> CharacterManager::create(Sex sex, const std::shared_ptr<Template>& male,
                                        const std::shared_ptr<Template>& female) {
  const std::shared_ptr<Template>& source = sex == Sex::male ? male : female;
  Ref<Character> character;
  // A null template, or an instance without a Character, leaves the reference empty and ends in
  // the one error below.
  if (source) guarded("Making an avatar", [&] { character = source->instantiate().get<Character>(); });
  if (!character) {
    QFrame::Log::Error("CharacterManager::CreateCharacter characterGo is error");
    return nullptr;
  }
  character->CharacterSex = sex;
  return character;
}

Ref<Character> CharacterManager::create(Sex sex, CharacterType type) const {
  switch (type) {
    case CharacterType::NoSplit: return CreateNewCharacter(sex);
    case CharacterType::Split: return CreatePhotoBoothCharacter(sex);
    case CharacterType::Greet: return CreateGreetCharacter(sex);
    case CharacterType::Tovika: return CreateTovikaCharacter(sex);
    default: return nullptr;
  }
}

void CharacterManager::AddCharacter(const Ref<Character>& character) {
  // Clears out empty references on each addition, since ClearCharacters does not shorten the list.
  std::erase(_characterLst, nullptr);
  _characterLst.push_back(character);
}

void CharacterManager::ClearCharacters() {
  // Walks a copy, so that a RemoveCharacter call set off by the destruction cannot upset the loop.
  for (const Ref<Character>& character : std::vector(_characterLst)) {
    if (!character) continue;
    character->SetActive(false);
    character->object().destroy();
  }
}

void CharacterManager::StopCharacterAnim(const Ref<Character>& character) {
  if (!character) return log_error("CharacterManager::StopCharacterAnim param is error");
  character->animationPlayer->Stop();
}

void CharacterManager::RePlayCharacterAnim(const Ref<Character>& character) {
  if (!character) return log_error("CharacterManager::RePlayCharacterAnim param is error");
  character->animationPlayer->RePlay();
}

}  // namespace Zandory
