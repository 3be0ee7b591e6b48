/*
 * Shows one avatar and changes it as messages from the host arrive. At start it asks the host for
 * the avatar's JSON and passes it to `CharacterManager`, whose callback stores the finished avatar
 * in `_selfCharacter`. The skin and colour messages then update that avatar. A view message leaves
 * it as it is: it moves the root below it, turns the camera and records the view's tag in `Home`.
 */
#include "editor/character_setup.h"

#include "avatar/character_manager.h"
#include "framework/extensions.h"
#include "framework/json.h"
#include "platform/animation/tween.h"
#include "shell/home.h"
#include "shell/home_native.h"

namespace Zandory::CharacterSetup {

using namespace Characters;

namespace {

// `root` is a position for the avatar's root, while `camera` holds angles for `turn_to`, not a
// position.
struct ViewPlacement {
  Vec3 root;
  Vec3 camera;
  const char* tag;
};

constexpr ViewPlacement part_view{{0.045f, 0.63f, 1.5f}, {10, 0, 0}, "Feature"};
constexpr ViewPlacement clothes_view{{0.045f, 0.7f, 3.5f}, {20, 0, 0}, "Suit"};
constexpr float view_change_seconds = 0.3f;

// Returns false for empty text, so that a handler stops before it parses anything. Handlers pass
// `__func__`, which puts their own name in the log.
bool has_text(const char* operation, const std::string& text) {
  log_info("CharacterSetup::{} param featureJson {}", operation, text);
  if (text.empty()) log_fault("CharacterSetup::{} param featureJson is error", operation);
  return !text.empty();
}

}  // namespace

void CharacterSetup::awake() {
  on_message("ChangeFeatureWithJson", &CharacterSetup::ChangeFeatureWithJson);
  on_message("ChangeFeatureColorJson", &CharacterSetup::ChangeFeatureColorJson);
  on_message("ChangeFeatureView", &CharacterSetup::ChangeFeatureView);
}

void CharacterSetup::start() {
  // Matches the `part_view` placement that the avatar gets once it is assembled.
  Home::instance().myhomePlayAnimTag = part_view.tag;
  _characterRootRf = OrvelExtensions::FindComponent<Object>(object(), "CharacterRoot");
  const std::string path = HomeNative::_orvelGetCharacterJson("0").value_or("");
  log_info("{}", path);
  InitCharacter(path);
}

void CharacterSetup::InitCharacter(const std::string& jsonPath, const Callback<Ref<Character>>&) {
  // `start` passes an empty string when the host returns nothing. No assembly begins then, and
  // `_selfCharacter` stays as it was.
  if (jsonPath.empty()) return log_fault("CharacterSetup::InitCharacter param jsonPath error");
  CharacterManager::instance().AssembleCharacter(jsonPath, CharacterType::NoSplit,
                                                 {this, std::bind_front(&CharacterSetup::HandleAssembleFinish, this)});
}

void CharacterSetup::HandleAssembleFinish(const Ref<Character>& character) {
  log_info("CharacterSetup::HandleAssembleFinish finish");
  _selfCharacter = character;
  // The parent comes first, because the local position and the half turn below are relative to it.
  character->object().set_parent(_characterRootRf);
  character->transform().set_local(Vec3(0), {0, 180, 0});
  character->SetSpringBoneEnable(true);
  character->SetActive(true);
  SetCharacterRootPosition(part_view.root, 0);
  Home::instance().ShowCurrentSceneSuccess();
}

void CharacterSetup::SetCharacterRootPosition(Vec3 targetPos, float delayTime) {
  run(move_to(_characterRootRf, targetPos, delayTime));
}

void CharacterSetup::ChangeFeatureWithJson(const std::string& featureJson) {
  if (!has_text(__func__, featureJson)) return;
  CharacterManager::instance().UpdateCharacterSkin(_selfCharacter, QFrame::Json::ToObject<FeatureData>(featureJson),
                                                   false);
}

void CharacterSetup::ChangeFeatureColorJson(const std::string& featureColorJson) {
  if (!has_text(__func__, featureColorJson)) return;
  CharacterManager::instance().UpdateCharacterFeatureColor(
      _selfCharacter, QFrame::Json::ToObject<FeatureData>(featureColorJson), false);
}

void CharacterSetup::ChangeFeatureView(const std::string& type) {
  log_info("CharacterSetup::ChangeFeatureView param type => {0}", type);
  // Any other type keeps the current placement and tag. "1" puts the root at z 3.5 instead of 1.5
  // and the camera at 20 instead of 10. Move and turn start together with the same 0.3 s, so they
  // also end together.
  if (type == "0" || type == "1") {
    const ViewPlacement& view = type == "0" ? part_view : clothes_view;
    SetCharacterRootPosition(view.root, view_change_seconds);
    run(turn_to(cameraTf, view.camera, view_change_seconds));
    Home::instance().myhomePlayAnimTag = view.tag;
  }
  log_error("Home.instance.myhomePlayAnimTag=={}", Home::instance().myhomePlayAnimTag);
}

}  // namespace Zandory::CharacterSetup
