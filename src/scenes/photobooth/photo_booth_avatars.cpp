// The booth's avatars: building them, and playing emoji and motions on them.

#include "assets/bundle_cache.h"
#include "avatar/character_manager.h"
#include "avatar/updaters/eye_shape_updater.h"
#include "framework/asset_utils.h"
#include "framework/path.h"
#include "scenes/photobooth/entity_manager.h"
#include "scenes/photobooth/photo_booth_component.h"
#include "shell/help.h"

namespace Zandory::PhotoBooth {
namespace {

using Characters::CharacterAnimationPlayer;
using QFrame::Path::GetFileName;

// The record type that load_and_play is instantiated with picks the overload. An emoji drives the
// head and eyes and a motion the body, so neither makes the calls of the other.
void perform(CharacterAnimationPlayer& player, const PhotoEmojiScenario& emoji) {
  player.PlayHeadAnimation(emoji.photoEmojiAnim.headAnimClip);
  player.PlayEyeAnimation(emoji.photoEmojiAnim.eyeAnimClips);
}

void perform(CharacterAnimationPlayer& player, const PhotoPoseScenario& motion) {
  player.PlayBodyAnimation(motion.bodyAnimClip);
}

/// The path of an emoji's twin for that sex.
std::string for_sex(const std::string& path, Sex sex) {
  // Looks for "female" because "male" is also found inside it. A path "wave_male" becomes
  // "wave_female" for a female avatar, and one with neither word comes back unchanged.
  const bool female = contains(GetFileName(path, true), "female");
  if (female == (sex == Sex::female)) return path;
  return female ? replace_all(path, "female", "male") : replace_all(path, "male", "female");
}

}  // namespace

// The completion and the expected count are stored before any routine starts, since place_avatar
// and finish_avatars read them. The default slider value and the default depth must be set for the
// same number of avatars; they take effect at the next reset, which the caller makes once the
// avatars are built. Here the path only tells one avatar from two: each routine asks for its own
// JSON.
void PhotoBoothComponent::InitCharacters(const std::string& otherJsonPath, Completion completion) {
  const bool isDouble = !otherJsonPath.empty();
  _handleInitComplete = std::move(completion);
  _loadingCharacterLst.clear();
  _loadCharacterCount = isDouble ? 2 : 1;
  SetDefaultScaleValue(isDouble);
  _characterCtr->SetRootDefaultDeep(isDouble);

  run(StartAssetmbleCharacter(false));
  if (isDouble) run(StartAssetmbleCharacter(true));
}

Routine PhotoBoothComponent::StartAssetmbleCharacter(bool other) {
  const std::string jsonPath = Help::GetCharacterJsonWithType(other ? "1" : "0").value_or("");
  co_await end_of_frame();
  // Checked after the wait, so an empty path is reported no earlier than the end of the frame.
  if (jsonPath.empty()) {
    log_fault("PhotoBoothComponent::StartAssetmbleCharacter jsonPath is empty");
    co_return finish_avatars(false);
  }
  CharacterManager::instance().AssembleCharacter(
      jsonPath, Characters::CharacterType::Split,
      {this, [=, this](const Ref<Character>& character) { place_avatar(character, other); }},
      {this, [this] { finish_avatars(false); }});
}

void PhotoBoothComponent::place_avatar(const Ref<Character>& character, bool other) {
  // A new booth to edit destroys all that the manager lists, which must not empty a picture that is being made.
  if (!is_copy_) CharacterManager::instance().AddCharacter(character);
  (other ? _otherCharacter : _selfCharacter) = character;
  // Sits at the root's origin, so dragging, turning or scaling the root carries a pair as one.
  character->object().set_parent(characterRoot);
  character->transform().set_local(Vec3(0));

  CharacterAnimationPlayer& player = *character->animationPlayer;
  // The count is that of avatars asked for, not of those placed, so the first of a pair to arrive
  // already takes its pose.
  if (_loadCharacterCount == 2) player.PlayBodyAnimation(other ? rightPoseClip : leftPoseClip);
  player.PlayEyeAnimation(character->CharacterSex == Sex::male ? _defaultMaleEyeClip : _defaultFemaleEyeClip);
  // Raised before the avatar is counted, so listeners have seen every avatar by the time the
  // completion runs.
  avatar_placed.raise(*character);

  _loadingCharacterLst.push_back(character);
  // The avatars may arrive in either order; the last one finishes. If one of a pair fails, the
  // other brings the list to 1 of 2, so success is not reported after the failure.
  if (std::ssize(_loadingCharacterLst) == _loadCharacterCount) finish_avatars(true);
}

void PhotoBoothComponent::SetCharacerDefaultEyeAnimClip(const Character& character, Sex sex) {
  Clips& clips = sex == Sex::male ? _defaultMaleEyeClip : _defaultFemaleEyeClip;
  // Needs an avatar with an EyeShapeUpdater below it. The clips are used by place_avatar, so they
  // affect avatars placed after this call.
  clips = character.object().first_below<Characters::EyeShapeUpdater>()->eyeShapeAnimation()->clips();
  for (const std::shared_ptr<Clip>& clip : clips) log_info("{} state => {}", name_of(sex), clip->name);
}

void PhotoBoothComponent::SelectCharacterEmoji(const std::string& resPath, const std::string& resName,
                                               Completion completion) {
  if (resPath.empty()) {
    log_fault("PhotoBoothComponent::SelectCharacterEmoji resPath is empty");
    return completion(false);
  }
  log_info("PhotoBoothComponent::SelectCharacterEmoji resPath => {0} resName => {1}", resPath, resName);

  std::vector<Part> parts;
  if (_selfCharacter && _otherCharacter) {
    parts = pair_of(resPath, true);
  } else {
    // A single avatar gets the twin for its sex, whichever one the host sent. With no avatar the
    // path is kept, and load_and_play reports the missing character.
    const std::string path = _selfCharacter ? for_sex(resPath, _selfCharacter->CharacterSex) : resPath;
    parts = {{_selfCharacter, path, GetFileName(path, true)}};
    log_warning("abName {0} assetName {1}", path, parts[0].assetName);
  }
  play(parts, &PhotoBoothComponent::LoadAndPlayCharacterEmoji, emoji_action, resName, std::move(completion));
}

void PhotoBoothComponent::SelectCharacterMotion(const std::string& resPath, const std::string& resName,
                                                Completion completion) {
  if (resPath.empty()) {
    log_fault("PhotoBoothComponent::SelectCharacterMotion resPath is empty");
    return completion(false);
  }
  log_info("PhotoBoothComponent::SelectCharacterMotion resPath => {0} resName => {1}", resPath, resName);

  // Unlike an emoji, a motion is not chosen by sex: the path is used as it came, and a pair's
  // names carry just the side.
  const Part alone{_selfCharacter, resPath, GetFileName(resPath, true)};
  play(_otherCharacter ? pair_of(resPath, false) : std::vector{alone}, &PhotoBoothComponent::LoadAndPlayCharacterPose,
       motion_action, resName, std::move(completion));
}

// For a folder "poses/hug" the parts are "l_hug" and "r_hug" inside it; with by_sex the name of
// the avatar's sex and an underscore go before "hug". The sex is read from both avatars, so they
// must exist then. The user's part comes first, and play relies on the right one being last.
std::vector<PhotoBoothComponent::Part> PhotoBoothComponent::pair_of(const std::string& folder, bool by_sex) const {
  const auto part = [&](const Ref<Character>& character, std::string name) {
    if (by_sex) name += fmt::format("{}_", name_of(character->CharacterSex));
    name += GetFileName(folder, true);
    return Part{character, *QFrame::Path::GetCombinePath({folder, name}), name};
  };
  return {part(_selfCharacter, "l_"), part(_otherCharacter, "r_")};
}

void PhotoBoothComponent::play(const std::vector<Part>& parts, Loader load, int action, const std::string& resName,
                               Completion completion) {
  struct Progress {
    std::size_t waiting;
    bool played = false;
  };
  // Shared by the reports, which can outlive this call. It starts at the full number of parts
  // because a loader may fail within its own call; counting up inside the loop would let a failed
  // left side complete before the right one had started.
  const auto progress = std::make_shared<Progress>(parts.size());
  for (const Part& part : parts) {
    const auto report = [=, decides = &part == &parts.back()](bool played) {
      // The last part decides, whenever it arrives. If the right side plays first, true is kept
      // and waiting drops from 2 to 1; the left side's report then brings it to 0 and completes
      // with true, even if the left failed.
      if (decides) progress->played = played;
      if (--progress->waiting > 0) return;
      if (progress->played && !resName.empty()) PhototBoothEntityManager::Instance().AddPhotoEntity(resName, action);
      completion(progress->played);
    };
    (this->*load)(part, {this, report});
  }
}

// Checks the part, loads its template, finds the Record on a sample of it and hands that to the
// matching perform. Each way out through these steps reports to the completion once, which play
// needs to count its parts down.
template <class Record>
void PhotoBoothComponent::load_and_play(const Part& part, const char* operation, const char* record_name,
                                        Completion completion) {
  const char* missing = nullptr;
  // Later tests overwrite earlier ones, so when several are missing the log names the character
  // first, then abName, then assetName.
  if (part.assetName.empty()) missing = "assetName";
  if (part.abName.empty()) missing = "abName";
  if (!part.character) missing = "character";
  if (missing) {
    log_fault("PhotoBoothComponent::{} {} is null", operation, missing);
    return completion(false);
  }

  const auto play_from = [=](const std::shared_ptr<Template>& source) {
    if (!source) {
      log_fault("{} load bundle is error  => {}", operation, part.abName);
      return false;
    }
    const Template::Sample sample = source->sample();
    const Ref<Record> record = sample->get<Record>();
    if (record) perform(*part.character->animationPlayer, *record);
    if (!record) log_fault("bundle  the script {} is null  => {}", record_name, part.abName);
    return bool(record);
  };
  const auto loaded = [=](const std::shared_ptr<Template>& source) {
    // Changes only once play_from has returned, so work cut short inside guarded counts as not
    // played. The completion is called outside that block, apart from the loading work it guards.
    bool played = false;
    guarded(operation, [&] { played = play_from(source); });
    completion(played);
  };
  // When the search finds nothing, the path is tried as it was given.
  const std::string found = QFrame::AssetUtils::FindFile(part.abName);
  QFrame::ResourceManager::instance().LoadAssetAsync<Template>(found.empty() ? part.abName : found, part.assetName,
                                                               {this, loaded});
}

void PhotoBoothComponent::LoadAndPlayCharacterEmoji(const Part& part, Completion completion) {
  // __func__ is taken here so that the faults name this loader and not the shared template.
  load_and_play<PhotoEmojiScenario>(part, __func__, "Photoemojiscenario", std::move(completion));
}

void PhotoBoothComponent::LoadAndPlayCharacterPose(const Part& part, Completion completion) {
  load_and_play<PhotoPoseScenario>(part, __func__, "PhotoPoseScenario", std::move(completion));
}

}  // namespace Zandory::PhotoBooth
