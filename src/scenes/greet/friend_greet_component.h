#pragma once

#include <map>
#include <optional>
#include <string>

#include "avatar/character.h"
#include "platform/core/template.h"
#include "platform/media/lip_sync.h"
#include "scenes/greet/greet_records.h"
#include "scenes/greet/greet_views.h"
#include "scenes/greet/greeting_effect.h"
#include "scenes/greet/micro_phone_manager.h"

namespace Zandory::FriendGreet {

/// Plays a friend's greetings on the friend's avatar, the next one at each tap on it, and tells the host of every step.
/// A greeting that cannot be loaded is logged, and leaves the avatar still until the next tap or replay.
class FriendGreetComponent final : public Component {
 public:
  Ref<LoadingView> loadingView;
  // When not set: the children "FriendGreetView", "CharacterRoot" and "MicroPhone".
  Ref<FriendGreetView> _friendGreetView;
  Ref<Object> _characterRootTf;
  Ref<QFrame::MicroPhoneManager> _microPhoneManager;

  // The host's messages. They do nothing while there is no avatar.
  /// The current greeting again, from its beginning.
  void NativeReplayGreet();
  /// The avatar acknowledges the user's answer.
  void NativeSendGreetFinish();
  /// Destroys the avatar; the host closes the scene.
  void NativeExitFriendGreetScene();

  void RePlayAnimAndGreeting();

 private:
  /// Owns the callbacks of one greeting's loads, so that they are dropped together when it is left.
  struct Loads final : Tracked {};

  void awake() override;
  void start() override;
  void update() override;
  void on_destroy() override { loads_.reset(); }

  // The way through the list: friend_greet_component.cpp.
  void InitData();
  void InitCharacter(const std::string& jsonPath);
  void take_avatar(const Ref<Characters::Character>& character);
  bool avatar_at(Vec2 pixel) const;
  void next_greeting();
  void show_no_greeting_left();
  void end_greeting();
  void close();
  bool inside_list() const { return _curGreetIndex < std::ssize(_friendGreetItemLst); }
  /// Null past the end, and for a null entry.
  const FriendGreetItem* current_item() const;

  // One greeting, step by step: friend_greet_playing.cpp.
  void LoadAndPlayGreet(const std::string& animPath, const std::string& audioPath);
  void LoadAndPlayGreetingEffect();
  void LoadGreetAnim(const std::string& audioPath);
  /// False when the template is no greeting for this avatar.
  bool set_animation(const std::shared_ptr<Template>& source);
  void LoadGreetAudio(const std::string& audioPath);
  void perform(const std::shared_ptr<AudioClip>& voice);
  void fall_silent();
  void hold_still();

  Characters::CharacterAnimationPlayer& player() const { return *_friendCharacter->animationPlayer; }

  Ref<Characters::Character> _friendCharacter;
  Ref<LipSync> _lipSync;
  Ref<LipSyncLink> _lipSyncLink;
  GreetingEffect effect_;

  FriendGreetItems _friendGreetItemLst;
  int _curGreetIndex = 0;
  /// How many have not been heard to their end.
  int _greetCount = 0;
  /// By id: whether its end has been reported.
  std::map<std::string, bool> _checkGreetDic;
  std::string _curCharacterAnimPath;
  Vec2 _orgPos{0};

  std::optional<Loads> loads_;
  /// The wait before the avatar goes back to breathing, which must not cut into what it has begun since.
  RunningRoutine settling_;
};

}  // namespace Zandory::FriendGreet
