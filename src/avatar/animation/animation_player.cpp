/*
 * Plays an avatar's body, head and eye clips, either freely or one step per frame for capture. A
 * scenario supplies the clips: the avatar's index picks its entry, and the present eye shape's
 * index picks a clip from that entry's eye list. The default animations take their scenario from a
 * template's sample, attach an end callback if given one, and then play like any other scenario.
 * Capture runs the props, body and eyes as separate routines, of which only the body's reports to
 * the caller. Most operations need an eye-shape updater below this object.
 */
#include "avatar/animation/animation_player.h"

#include "avatar/character.h"
#include "avatar/updaters/eye_shape_updater.h"
#include "framework/extensions.h"

namespace Zandory::Characters {

namespace Extensions = Resources::AnimationExtensions;

namespace {

/// The clip for the present eye shape, if there is one and an animation to play it.
std::shared_ptr<Clip> eye_clip(EyeShapeUpdater& eyes, const CharacterAnimationPlayer::Clips& clips) {
  // -1 stands for no eye animation or no eye asset and fails the range test below. A list of three
  // clips serves indices 0 to 2; index 3 gives null.
  const int index = eyes.eyeShapeAnimation() && eyes.eyeShapeAsset() ? eyes.eyeShapeAsset()->index : -1;
  return index >= 0 && index < std::ssize(clips) ? clips[index] : nullptr;
}

/// Logs that something which an operation needs is missing.
bool given(bool present, const char* operation, const char* what) {
  if (!present) log_error("CharacterAnimationPlayer::{} {} is null", operation, what);
  return present;
}

void restart(const Ref<Animation>& animation) {
  if (!animation) return;
  animation->stop();
  animation->play();
}

}  // namespace

void CharacterAnimationPlayer::start() {
  mBodyAnimation = object().get<Animation>();
  // Remembered now, because playing another clip replaces the animation's current one. Without a
  // clip at this point, `PlayDefaultAnimation` does nothing.
  mDefaultAnimationClip = mBodyAnimation ? mBodyAnimation->clip : nullptr;
}

// A missing updater or character stops everything. A missing body animation does not: the props
// and eyes still play, and the body's part ends in a logged error.
void CharacterAnimationPlayer::Play(const Ref<Scenario>& scenario) {
  if (!scenario) return log_error("scenario is null");
  const Ref<EyeShapeUpdater> eye_shape = eyes();
  if (!eye_shape) return;
  if (!object().first_above<Character>()) return log_error("character is null");
  if (!mBodyAnimation) {
    log_error("Main animation is missing!");
    mBodyAnimation = object().get<Animation>();
    if (!mBodyAnimation) log_error("Body is missing!");
  }
  // Comes before the entry is looked up, so the props move even when the scenario has no entry for
  // this avatar.
  if (scenario->animationPlayer) scenario->animationPlayer->play();

  const Scenario::CharacterAnimation* entry = entry_of(*scenario);
  if (!entry) return;
  Extensions::Play(mBodyAnimation, entry->bodyClip, 0);
  if (const auto clip = eye_clip(*eye_shape, entry->eyeAnimations)) {
    Extensions::Play(eye_shape->eyeShapeAnimation(), clip, 0);
  }
}

void CharacterAnimationPlayer::RePlay() {
  const Ref<EyeShapeUpdater> eye_shape = eyes();
  // The body is not restarted either when the updater is missing.
  if (!eye_shape) return;
  restart(mBodyAnimation);
  if (eye_shape->eyeShapeAsset()) restart(eye_shape->eyeShapeAnimation());
}

void CharacterAnimationPlayer::Stop() {
  const Ref<EyeShapeUpdater> eye_shape = eyes();
  if (!eye_shape) return;
  if (mBodyAnimation) mBodyAnimation->stop();
  if (eye_shape->eyeShapeAsset() && eye_shape->eyeShapeAnimation()) eye_shape->eyeShapeAnimation()->stop();
}

void CharacterAnimationPlayer::PlayBodyAnimation(const std::shared_ptr<Clip>& bodyAnimClip) {
  // The checks run in order and stop at the first failure, so one call logs at most one missing
  // thing.
  if (given(bool(bodyAnimClip), __func__, "bodyAnimClip") && given(bool(mBodyAnimation), __func__, "mBodyAnimation")) {
    Extensions::Play(mBodyAnimation, bodyAnimClip, 0);
  }
}

void CharacterAnimationPlayer::SetBodyAnimationClip(const std::shared_ptr<Clip>& bodyAnimClip) {
  if (given(bool(bodyAnimClip), __func__, "bodyAnimClip") && given(bool(mBodyAnimation), __func__, "mBodyAnimation")) {
    Extensions::SetAnimClip(mBodyAnimation, bodyAnimClip, 0);
  }
}

void CharacterAnimationPlayer::PlayHeadAnimation(const std::shared_ptr<Clip>& headAnimClip) {
  if (given(bool(headAnimClip), __func__, "headAnimClip") && given(bool(headAnimation), __func__, "headAnimation")) {
    Extensions::Play(headAnimation, headAnimClip, 0);
  }
}

void CharacterAnimationPlayer::SetHeadAnimationClip(const std::shared_ptr<Clip>& headAnimClip) {
  if (given(bool(headAnimClip), __func__, "headAnimClip") && given(bool(headAnimation), __func__, "headAnimation")) {
    Extensions::SetAnimClip(headAnimation, headAnimClip, 0);
  }
}

void CharacterAnimationPlayer::PlayEyeAnimation(const std::optional<Clips>& eyeClips) {
  if (!given(eyeClips.has_value(), __func__, "eyeClips")) return;
  const Ref<EyeShapeUpdater> eye_shape = eyes("CharacterAnimationPlayer::PlayEyeAnimation eyeShapeUpdater is null");
  if (!eye_shape) return;
  // Sets a clip only if the list has one for the present eye shape; otherwise the clip that was
  // current stays and is the one played next.
  SetEyeAnimationClip(eyeClips);
  if (const Ref<Animation> animation = eye_shape->eyeShapeAnimation()) animation->play();
}

void CharacterAnimationPlayer::SetEyeAnimationClip(const std::optional<Clips>& eyeClips) {
  if (!given(eyeClips.has_value(), "SetEyeAnimation", "eyeClips")) return;
  const Ref<EyeShapeUpdater> eye_shape = eyes("CharacterAnimationPlayer::SetEyeAnimation eyeShapeUpdater is null");
  // Nothing is logged when the list merely has no clip for the eye shape; the eyes keep what they
  // have.
  if (const auto clip = eye_shape ? eye_clip(*eye_shape, *eyeClips) : nullptr) {
    Extensions::SetAnimClip(eye_shape->eyeShapeAnimation(), clip, 0);
  }
}

void CharacterAnimationPlayer::SetAnimationData(const std::shared_ptr<Clip>& bodyClip,
                                                const std::optional<Clips>& eyeClips) {
  // All the checks come before either clip is set, so a missing argument, body animation or
  // updater leaves both body and eyes untouched. An eye list without a clip for the present shape
  // still lets the body change.
  if (!given(bool(bodyClip), __func__, "bodyClip") || !given(eyeClips.has_value(), __func__, "eyeClips")) return;
  if (!mBodyAnimation) mBodyAnimation = object().get<Animation>();
  if (!given(bool(mBodyAnimation), __func__, "mBodyAnimation")) return;
  if (!eyes("CharacterAnimationPlayer::SetAnimationData eyeShapeUpdater is null")) return;
  SetBodyAnimationClip(bodyClip);
  SetEyeAnimationClip(eyeClips);
}

void CharacterAnimationPlayer::PlayDefaultAnimation() {
  if (mDefaultAnimationClip) Extensions::Play(mBodyAnimation, mDefaultAnimationClip, 0);
}

// Looks the animation up again if the known one is gone or has no clip. Ask anew after another
// clip is made current, since that takes the old clip off the animation.
const ClipState* CharacterAnimationPlayer::GetPlayingState() {
  if (!mBodyAnimation || !mBodyAnimation->clip) mBodyAnimation = object().get<Animation>();
  return mBodyAnimation ? mBodyAnimation->current_state() : nullptr;
}

void CharacterAnimationPlayer::PlayDefaultBreathAnim(Ended ended) {
  play_default(defaultBreathAnim, "PlayDefaultBreathAnim error", std::move(ended));
}

void CharacterAnimationPlayer::PlayDefaultEditFaceAnim(Ended ended) {
  play_default(defaultEditFaceAnim, "PlayDefaultEditFaceAnim error", std::move(ended));
}

void CharacterAnimationPlayer::PlayDefaultNoGreetingAnim(Ended ended) {
  play_default(defaultNoGreettingAnim, "PlayDefaultNoGreetingAnim  error", std::move(ended));
}

void CharacterAnimationPlayer::PlayDefalutNoMessageAnim(Ended ended) {
  play_default(defaultNoMessageAnim, "PlayDefalutNoMessageAnim error", std::move(ended));
}

void CharacterAnimationPlayer::PlayDefalutEditHomeAnim(Ended ended) {
  // A template without a scenario ends here with a plain note, where `Play` would log an error. A
  // null template passes this test and is reported by `play_default`.
  if (defaultEditHomeAnim && !defaultEditHomeAnim->sample()->get<Scenario>()) {
    return log_info("PlayDefalutEditHomeAnim scenario == null");
  }
  play_default(defaultEditHomeAnim, "PlayDefalutEditHomeAnim error", std::move(ended));
}

void CharacterAnimationPlayer::PlayDefalutEditClothingAnim(Ended ended) {
  play_default(defaultEditClosethingAnim, "PlayDefalutEditClothingAnim error", std::move(ended));
}

void CharacterAnimationPlayer::PlayDefalutRecMsgAnim(Ended ended) {
  play_default(defaultRecMsgAnim, "PlayDefalutRecMsgAnim error", std::move(ended));
}

Routine CharacterAnimationPlayer::PlayDefalutWithClipName(std::string strName) {
  // The name is looked at only after this wait, and a name that matches none of those below plays
  // nothing.
  co_await seconds(0.1f);
  if (strName == "PlayDefalutEditClothingAnim") PlayDefalutEditClothingAnim();
  if (strName == "PlayDefalutEditHomeAnim") PlayDefalutEditHomeAnim();
  if (strName == "PlayDefalutNoMessageAnim") PlayDefalutNoMessageAnim();
  if (strName == "PlayDefaultBreathAnim") PlayDefaultBreathAnim();
  if (strName == "PlayDefaultEditFaceAnim") PlayDefaultEditFaceAnim();
}

// Shared by the default animations; `missing` is the text logged when there is no template.
void CharacterAnimationPlayer::play_default(const std::shared_ptr<Template>& source, const char* missing, Ended ended) {
  if (!source) return log_error("{}", missing);
  // Held in a variable until `Play` returns, because the scenario used below is a component of
  // this sample.
  const Template::Sample sample = source->sample();
  const Ref<Scenario> scenario = sample->get<Scenario>();
  // The events must be on the clip before it plays, as the first of them lies at time 0.
  if (scenario) SetDefalutAnimationEvent(*scenario, std::move(ended));
  Play(scenario);
}

// Without a callback or an entry for this avatar nothing changes, so a callback set earlier stays
// in place.
void CharacterAnimationPlayer::SetDefalutAnimationEvent(const Scenario& scenario, Ended handlePlayComplete) {
  const Scenario::CharacterAnimation* entry = entry_of(scenario);
  if (!handlePlayComplete || !entry) return;
  // Put on the player's own object, where the body animation is. A new callback replaces the last
  // one.
  OrvelExtensions::GetOrAddComponent<QAnimation>(object()).OnAnimationEnd = std::move(handlePlayComplete);
  // Marks the shared clip, not this avatar's use of it; the events stay on it afterwards.
  QAnimation::SetAnimEvent(entry->bodyClip);
}

// Captures at 10 frames per second of the clip: a 2 s body clip has 30 steps, of which 20 are
// reported. The unnamed number has no effect on the rate.
void CharacterAnimationPlayer::PlayFrameByFrame(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int) {
  step(scenario, std::move(onUpdateFrame), Extensions::PlayFrameByFrame15To10);
}

// Unlike the one-time variant below, this does not rewind the props, which start from wherever
// their clip stands.
void CharacterAnimationPlayer::PlayFrameByFrameAllTo15FPS(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int) {
  step(scenario, std::move(onUpdateFrame), Extensions::PlayFrameByFrameAllTo15FPS);
}

void CharacterAnimationPlayer::PlayFrameByFrameFor15FPSOneTime(const Scenario& scenario, OnUpdateFrame onUpdateFrame,
                                                               int) {
  step(scenario, std::move(onUpdateFrame),
       [](auto anim, auto clip, auto report) { return Extensions::PlayFrameByFrame15FPS(anim, clip, false, report); });
}

// Goes through the clip three times, so a 2 s body clip gives 90 reports that a frame follows and
// then a single closing one.
void CharacterAnimationPlayer::PlayFrameByFrameFor15FPS(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int) {
  step(scenario, std::move(onUpdateFrame),
       [](auto anim, auto clip, auto report) { return Extensions::PlayFrameByFrame15FPS(anim, clip, true, report); });
}

void CharacterAnimationPlayer::StopPlayingFrameByFrame() {
  log_info(" ---- StopPlayingFrameByFrame");
  // A routine stopped midway does not reach its closing report, so the caller should not wait for
  // a final false.
  stop_routines();
}

// Runs one stepper each for props, body and eyes. They advance side by side but end by the length
// of their own clips, and the caller's capture ends with the body's.
void CharacterAnimationPlayer::step(const Scenario& scenario, OnUpdateFrame onUpdateFrame, Stepper stepper) {
  const Ref<EyeShapeUpdater> eye_shape = eyes();
  const Scenario::CharacterAnimation* entry = entry_of(scenario);
  // Reports the end at once, so a capture that cannot begin does not leave its caller waiting.
  if (!eye_shape || !entry) return onUpdateFrame(false);
  const Ref<Animation> body = object().get<Animation>();
  // Only logged: the stepper accepts a null animation, takes no steps and still gives the closing
  // report.
  if (!body) log_error("Main animation is missing!");

  const std::shared_ptr<Clip> blinks = eye_clip(*eye_shape, entry->eyeAnimations);
  // The null clip makes the props step through the clip they already have.
  if (scenario.animationPlayer) run(stepper(scenario.animationPlayer, nullptr, nullptr));
  run(stepper(body, entry->bodyClip, std::move(onUpdateFrame)));
  if (blinks) run(stepper(eye_shape->eyeShapeAnimation(), blinks, nullptr));
}

// Searches below this object on each call and keeps nothing, so an updater that was replaced is
// found. `missing` is what gets logged when there is none.
Ref<EyeShapeUpdater> CharacterAnimationPlayer::eyes(std::string_view missing) const {
  const Ref<EyeShapeUpdater> found = object().first_below<EyeShapeUpdater>();
  if (!found) log_error("{}", missing);
  return found;
}

// The result points into the scenario's own list, so use it only while the scenario lives and its
// list is unchanged. With two entries, an avatar of index 1 gets the second and one of index 2
// gets null, as does a player with no character above it.
const Scenario::CharacterAnimation* CharacterAnimationPlayer::entry_of(const Scenario& scenario) const {
  const Ref<Character> character = object().first_above<Character>();
  const int index = character ? character->index : -1;
  return index >= 0 && index < std::ssize(scenario.animations) ? &scenario.animations[index] : nullptr;
}

}  // namespace Zandory::Characters
