// One greeting, from its files to the frame in which body, effect and voice begin together.

#include "assets/bundle_cache.h"
#include "avatar/animation/animation_player.h"
#include "avatar/character_manager.h"
#include "framework/extensions.h"
#include "framework/path.h"
#include "scenes/greet/friend_greet_component.h"

namespace Zandory::FriendGreet {

namespace Path = QFrame::Path;

// Starts a chain in which each step begins the next: effect, animation one frame later, then
// voice, and finally perform, which sets all three going. A step that fails ends the chain.
void FriendGreetComponent::LoadAndPlayGreet(const std::string& animPath, const std::string& audioPath) {
  if (animPath.empty()) {
    hold_still();
    return log_fault("FriendGreetComponent::LoadAndPlayGreet param animPath is null");
  }
  log_info("FriendGreetComponent::LoadAndPlayGreet animPath => {0} audioPath => {1}", animPath, audioPath);
  _curCharacterAnimPath = animPath;
  LoadAndPlayGreetingEffect();
  // Replacing loads_ destroys its former owner object, and with it the callbacks of an earlier
  // greeting or replay. The new one owns the whole chain. The lambda copies audioPath, since the
  // caller's string need not last until the next frame.
  after(next_frame(), Callback<>{loads_.emplace(), [=, this] { LoadGreetAnim(audioPath); }});
}

void FriendGreetComponent::LoadAndPlayGreetingEffect() {
  // On a replay the props are still there and start at once; hold_still hides them when the
  // animation has loaded, and perform starts them afresh.
  if (effect_.exists()) return effect_.play();
  const std::size_t ending = std::string_view(name_of(_friendCharacter->CharacterSex)).size();
  // Cuts as many characters as the name of the sex has, without comparing them. If that name is
  // "female", "dance_female" loses 6 of its 12 characters and becomes "dance_prop". The minimum
  // keeps a shorter path from wrapping below zero.
  const std::size_t stem = _curCharacterAnimPath.size() - std::min(ending, _curCharacterAnimPath.size());
  effect_.load(_curCharacterAnimPath.substr(0, stem) + "prop", _characterRootTf);
}

void FriendGreetComponent::LoadGreetAnim(const std::string& audioPath) {
  const std::string& path = _curCharacterAnimPath;
  if (path.empty()) return log_fault("FriendGreetComponent::LoadGreetAnim param is error");
  const auto loaded = [=, this](const std::shared_ptr<Template>& source) {
    // set_animation already starts the body clip, so hold_still has to follow it: the avatar then
    // waits for the voice. After a failure it is held still as well.
    const bool usable = set_animation(source);
    hold_still();
    if (usable) LoadGreetAudio(audioPath);
  };
  QFrame::ResourceManager::instance().LoadAssetAsync<Template>(path, Path::GetFileName(path, true), {*loads_, loaded});
}

bool FriendGreetComponent::set_animation(const std::shared_ptr<Template>& source) {
  if (!source) {
    log_fault("PlayGreeting load bundle is error  => {0}", _curCharacterAnimPath);
    return false;
  }
  const Template::Sample sample = source->sample();
  const Ref<Scenario> scenario = sample->get<Scenario>();
  const std::size_t slot = _friendCharacter->index;
  // The avatar's index selects its part in the scenario, so index 1 needs at least two animations.
  // A part without a body clip is refused too.
  if (!scenario || slot >= scenario->animations.size() || !scenario->animations[slot].bodyClip) {
    log_fault("bundle  the script PlayGreeting is null  => {0}", _curCharacterAnimPath);
    return false;
  }

  const Scenario::CharacterAnimation& entry = scenario->animations[slot];
  auto& relay = OrvelExtensions::GetOrAddComponent<QAnimation>(player().object());
  // end_greeting clears this handler, so it is set anew with each animation, before the clip
  // starts.
  relay.OnAnimationEnd = {this, [this](const std::string&) { end_greeting(); }};
  QAnimation::SetAnimEvent(entry.bodyClip);
  player().PlayBodyAnimation(entry.bodyClip);
  player().PlayEyeAnimation(entry.eyeAnimations);
  return true;
}

void FriendGreetComponent::LoadGreetAudio(const std::string& audioPath) {
  if (audioPath.empty()) return log_fault("FriendGreetComponent::LoadGreetAudio param is error");
  if (!contains(std::filesystem::path(audioPath).extension().string(), "wav")) {
    return log_fault("FriendGreetComponent::LoadGreetAudio load file Extension is wav");
  }
  // Bound to loads_, so a tap during the load drops the callback and the old voice is never
  // performed.
  run(_microPhoneManager->LoadAudioClip(*Path::GetRemotePath({audioPath}),
                                        {*loads_, std::bind_front(&FriendGreetComponent::perform, this)}));
}

// Last step of the chain. The body was stopped after loading and is replayed here, so that it
// starts together with props and voice; without a voice all stay still.
void FriendGreetComponent::perform(const std::shared_ptr<AudioClip>& voice) {
  if (!voice) return log_fault("FriendGreetComponent::LoadGreetAudio load audio error");
  voice->name = "greeting";
  _lipSync->clip = voice;
  CharacterManager::RePlayCharacterAnim(_friendCharacter);
  effect_.play();
  _lipSync->play();
  _lipSyncLink->set_enabled(true);
}

void FriendGreetComponent::RePlayAnimAndGreeting() {
  CharacterManager::StopCharacterAnim(_friendCharacter);
  CharacterManager::RePlayCharacterAnim(_friendCharacter);
}

void FriendGreetComponent::fall_silent() {
  // The scene can be closed before the avatar has arrived, when neither component is set yet.
  if (_lipSync) _lipSync->stop();
  if (_lipSyncLink) _lipSyncLink->set_enabled(false);
}

void FriendGreetComponent::hold_still() {
  settling_.stop();
  fall_silent();
  CharacterManager::StopCharacterAnim(_friendCharacter);
  // Hidden rather than destroyed, so that perform or a replay can show it again.
  effect_.hide();
}

}  // namespace Zandory::FriendGreet
