#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/scenarios.h"
#include "avatar/animation/animation_extensions.h"
#include "platform/core/template.h"

namespace Zandory::Characters {

class EyeShapeUpdater;

/// Templates that carry a `Scenario`.
struct DefaultScenarios {
  std::shared_ptr<Template> defaultBreathAnim;
  std::shared_ptr<Template> defaultEditFaceAnim;
  std::shared_ptr<Template> defaultNoGreettingAnim;
  std::shared_ptr<Template> defaultNoMessageAnim;
  std::shared_ptr<Template> defaultEditHomeAnim;
  std::shared_ptr<Template> defaultEditClosethingAnim;
  std::shared_ptr<Template> defaultRecMsgAnim;
};

/// Moves an avatar: its body, whose animation is on this object, its head, and its eye model. Of a list of eye clips,
/// the one for the avatar's eye shape is played; without one, the eyes go on as they were. Every refusal is logged.
class CharacterAnimationPlayer final : public Component, public DefaultScenarios {
 public:
  using Clips = std::vector<std::shared_ptr<Clip>>;
  /// Called with the clip's name whenever the body reaches the end of it.
  using Ended = Callback<const std::string&>;
  using OnUpdateFrame = Resources::OnUpdateFrame;

  Ref<Animation> headAnimation;

  /// The props, and the entry of this avatar's `index`.
  void Play(const Ref<Scenario>& scenario);
  void RePlay();
  void Stop();

  void PlayBodyAnimation(const std::shared_ptr<Clip>& bodyAnimClip);
  void PlayHeadAnimation(const std::shared_ptr<Clip>& headAnimClip);
  void PlayEyeAnimation(const std::optional<Clips>& eyeClips);
  // The same without playing.
  void SetBodyAnimationClip(const std::shared_ptr<Clip>& bodyAnimClip);
  void SetHeadAnimationClip(const std::shared_ptr<Clip>& headAnimClip);
  void SetEyeAnimationClip(const std::optional<Clips>& eyeClips);
  void SetAnimationData(const std::shared_ptr<Clip>& bodyClip, const std::optional<Clips>& eyeClips);

  // A null callback leaves the last one in place.
  void PlayDefaultBreathAnim(Ended ended = nullptr);
  void PlayDefaultEditFaceAnim(Ended ended = nullptr);
  void PlayDefaultNoGreetingAnim(Ended ended = nullptr);
  void PlayDefalutNoMessageAnim(Ended ended = nullptr);
  void PlayDefalutEditHomeAnim(Ended ended = nullptr);
  void PlayDefalutEditClothingAnim(Ended ended = nullptr);
  void PlayDefalutRecMsgAnim(Ended ended = nullptr);
  /// After 0.1 s, plays a looping default by the name of its operation. Run it on this player.
  Routine PlayDefalutWithClipName(std::string strName);

  /// The clip that the body had at the start.
  void PlayDefaultAnimation();
  const ClipState* GetPlayingState();

  // These step through a scenario for capture; only the body reports. The frame rate is not used.
  void PlayFrameByFrame(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int frameRate);
  void PlayFrameByFrameAllTo15FPS(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int frameRate);
  void PlayFrameByFrameFor15FPSOneTime(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int frameRate);
  void PlayFrameByFrameFor15FPS(const Scenario& scenario, OnUpdateFrame onUpdateFrame, int frameRate);
  void StopPlayingFrameByFrame();

 private:
  using Stepper = Routine (*)(Ref<Animation>, std::shared_ptr<Clip>, OnUpdateFrame);

  void start() override;

  void play_default(const std::shared_ptr<Template>& source, const char* missing, Ended ended);
  void SetDefalutAnimationEvent(const Scenario& scenario, Ended handlePlayComplete);
  void step(const Scenario& scenario, OnUpdateFrame onUpdateFrame, Stepper stepper);

  /// Empty, with `missing` logged, when the avatar has none.
  Ref<EyeShapeUpdater> eyes(std::string_view missing = "Eye shape updater is missing!") const;
  /// This avatar's entry of a scenario, or null.
  const Scenario::CharacterAnimation* entry_of(const Scenario& scenario) const;

  Ref<Animation> mBodyAnimation;
  std::shared_ptr<Clip> mDefaultAnimationClip;
};

}  // namespace Zandory::Characters
