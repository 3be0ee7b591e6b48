/*
 * Leads the user through a friend's list of greetings. At the start the list is parsed and the
 * avatar requested; once the avatar arrives, the first greeting begins. From then on a tap on the
 * avatar ends the current greeting and starts the next, until the index passes the end and the
 * notice appears. Pending loads belong to loads_ and the wait before breathing to settling_, and
 * each step cancels these before it starts something that they could disturb.
 */
#include "scenes/greet/friend_greet_component.h"

#include "avatar/animation/animation_player.h"
#include "avatar/character_manager.h"
#include "framework/extensions.h"
#include "framework/json.h"
#include "platform/input/input.h"
#include "platform/render/collider.h"
#include "shell/home.h"
#include "shell/home_native.h"

namespace Zandory::FriendGreet {

using namespace Characters;
using namespace OrvelExtensions;

namespace {

/// In pixels, from the press to the release.
constexpr float longest_tap = 5;

/// Empty, with the reason logged, for a text that is no list of greetings.
FriendGreetItems greetings_in(const std::string& json) {
  if (json.empty()) {
    log_fault("FriendGreetComponent::InitData greetJsonStr is null");
    return {};
  }
  try {
    const auto config = QFrame::Json::ToObject<FriendGreetConfig>(json);
    // A null document or a missing list falls through to the log below, while a list that is
    // present but empty is returned without one.
    if (config && config->friendGreetItemLst) return *config->friendGreetItemLst;
  } catch (const JsonError& failure) {
    log_fault("FriendGreetComponent::InitData parse json error => {0}", failure.what());
  }
  log_fault("FriendGreetComponent::InitData json prase error");
  return {};
}

}  // namespace

void FriendGreetComponent::awake() {
  on_message("NativeReplayGreet", &FriendGreetComponent::NativeReplayGreet);
  on_message("NativeSendGreetFinish", &FriendGreetComponent::NativeSendGreetFinish);
  on_message("NativeExitFriendGreetScene", &FriendGreetComponent::NativeExitFriendGreetScene);
  if (!_friendGreetView) _friendGreetView = FindComponent<FriendGreetView>(object(), "FriendGreetView");
  if (!_characterRootTf) _characterRootTf = FindComponent<Object>(object(), "CharacterRoot");
  if (!_microPhoneManager) _microPhoneManager = FindComponent<QFrame::MicroPhoneManager>(object(), "MicroPhone");
}

void FriendGreetComponent::start() {
  const std::string jsonPath = HomeNative::_orvelGetFriendJsonPath().value_or("");
  // The list must be there before the avatar is requested, because take_avatar reads the first
  // greeting from it.
  InitData();
  _friendGreetView->InitView();
  _friendGreetView->handleCloseCallBack = {this, [this] { close(); }};
  _friendGreetView->SetNoMoreGreetActive(false);
  InitCharacter(jsonPath);
}

void FriendGreetComponent::InitData() {
  _curGreetIndex = 0;
  _friendGreetItemLst = greetings_in(HomeNative::_orvelGetFriendGreetJson().value_or(""));
  _greetCount = static_cast<int>(_friendGreetItemLst.size());
  for (const std::optional<FriendGreetItem>& item : _friendGreetItemLst) {
    // Entries with the same id share one flag, so the end of such a greeting is reported once.
    if (item) _checkGreetDic.try_emplace(item->id, false);
  }
}

void FriendGreetComponent::InitCharacter(const std::string& jsonPath) {
  if (jsonPath.empty()) return log_fault("FriendGreetComponent::InitCharacter parame error");
  if (_friendCharacter) return;
  CharacterManager::instance().AssembleCharacter(jsonPath, CharacterType::Greet,
                                                 {this, std::bind_front(&FriendGreetComponent::take_avatar, this)});
}

void FriendGreetComponent::take_avatar(const Ref<Character>& character) {
  if (loadingView) loadingView->DestroySelf();
  _friendCharacter = character;
  character->object().set_parent(_characterRootTf);
  // The local pose is reset after the change of parent, so that the avatar stands exactly at the
  // root.
  character->transform().set_local(Vec3(0), Vec3(0), 1);
  character->SetSpringBoneEnable(true);
  _lipSync = GetOrAddComponent<LipSync>(player().object());
  _lipSyncLink = GetOrAddComponent<LipSyncLink>(player().object());
  _lipSyncLink->set_enabled(false);

  // With an empty list or a null first entry nothing is played, but the host still learns below
  // that the avatar is ready.
  if (const FriendGreetItem* item = current_item()) {
    LoadAndPlayGreet(item->animPath, item->audioPath);
    HomeNative::_orvelGreetPlayNext(item->id);
  }
  HomeNative::_orvelAssembleCharacterFinish("FriendGreet");
  Home::instance().ShowCurrentSceneSuccess();
}

const FriendGreetItem* FriendGreetComponent::current_item() const {
  return inside_list() && _friendGreetItemLst[_curGreetIndex] ? &*_friendGreetItemLst[_curGreetIndex] : nullptr;
}

void FriendGreetComponent::update() {
  const Pointer& pointer = input().pointer();
  if (pointer.pressed) _orgPos = pointer.position;
  // Only press and release are compared: a shift of (3, 4) pixels is a distance of 5 and still a
  // tap, one of (6, 0) is not.
  const bool tapped = pointer.released && glm::distance(pointer.position, _orgPos) <= longest_tap;
  if (tapped && avatar_at(pointer.position)) next_greeting();
}

bool FriendGreetComponent::avatar_at(Vec2 pixel) const {
  const Ref<Camera> camera = Camera::main();
  if (!camera || !_friendCharacter) return false;
  const std::optional<RayHit> hit = raycast(camera->ray_through(pixel));
  // The hit object is recognised by its name alone, so a collider on the avatar needs "Character"
  // in its name to take taps.
  return hit && contains(hit->object->name, "Character");
}

void FriendGreetComponent::next_greeting() {
  // Must come first: a load that finishes late would otherwise start the old greeting over the new
  // one.
  loads_.reset();
  // The index stops at the size of the list. With two greetings, taps take it from 0 to 1 to 2,
  // and a further tap leaves it at 2 and goes straight to the notice.
  if (inside_list()) {
    end_greeting();
    ++_curGreetIndex;
  }
  if (!inside_list()) return show_no_greeting_left();

  const FriendGreetItem* item = current_item();
  // A null entry plays nothing, and the next tap moves past it.
  if (!item) return;
  HomeNative::_orvelGreetPlayNext(item->id);
  // LoadAndPlayGreetingEffect reuses an effect that exists, so the old props must go before the
  // next greeting is loaded.
  effect_.destroy();
  LoadAndPlayGreet(item->animPath, item->audioPath);
}

// Reached from the end of the body animation and from a tap, possibly both for one greeting. The
// handlers are cleared so that a stopped animation does not come back here.
void FriendGreetComponent::end_greeting() {
  hold_still();
  if (const Ref<QAnimation> relay = player().object().get<QAnimation>()) {
    relay->OnAnimationStart = relay->OnAnimationEnd = nullptr;
  }
  // Kept in settling_, so that hold_still can cancel the return to breathing if something else
  // begins before the next frame.
  settling_ = player().after(next_frame(), [character = _friendCharacter] {
    CharacterManager::StopCharacterAnim(character);
    character->animationPlayer->PlayDefaultBreathAnim();
  });

  const FriendGreetItem* item = current_item();
  // The exchange sets the flag and gives its old value: false the first time, so the end is
  // reported, and true after a replay, so it is not reported again.
  if (!item || std::exchange(_checkGreetDic[item->id], true)) return;
  --_greetCount;
  HomeNative::_orvelGreetPlayFinish(item->id);
}

void FriendGreetComponent::show_no_greeting_left() {
  HomeNative::_orvelGreetPlayNext("");
  effect_.destroy();
  _friendGreetView->SetNoMoreGreetActive(true);
  // Comes before the new animation, because it stops both the avatar and settling_, which the
  // callback fills again.
  hold_still();
  const auto breathe = [this](const std::string&) {
    settling_ = player().run(player().PlayDefalutWithClipName("PlayDefaultBreathAnim"));
  };
  player().PlayDefalutNoMessageAnim({this, breathe});
}

// Only the voice stops here; the avatar stays until NativeExitFriendGreetScene destroys it.
void FriendGreetComponent::close() {
  fall_silent();
  HomeNative::_orvelExitFriendGreetScene();
}

void FriendGreetComponent::NativeReplayGreet() {
  const FriendGreetItem* item = current_item();
  if (item && _friendCharacter) LoadAndPlayGreet(item->animPath, item->audioPath);
}

void FriendGreetComponent::NativeSendGreetFinish() {
  if (!_friendCharacter) return;
  // A pending return to breathing would otherwise cut into the acknowledgement.
  settling_.stop();
  _lipSyncLink->set_enabled(false);
  player().PlayDefalutRecMsgAnim({this, [this](const std::string&) { player().PlayDefaultBreathAnim(); }});
}

void FriendGreetComponent::NativeExitFriendGreetScene() {
  if (!_friendCharacter) return;
  // The load callbacks reach the avatar through _friendCharacter, so they are dropped, and the
  // avatar stopped, before that reference is cleared.
  loads_.reset();
  hold_still();
  std::exchange(_friendCharacter, nullptr)->object().destroy();
}

}  // namespace Zandory::FriendGreet
