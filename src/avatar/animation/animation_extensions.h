#pragma once

#include <memory>

#include "platform/animation/animation.h"

namespace Zandory::Resources {

/// Told before each step of a capture that a frame follows, and at the end that none does.
using OnUpdateFrame = Callback<bool>;

namespace AnimationExtensions {

/// Makes `clip` the current clip, in place of the last one, and plays it from `startTime`.
void Play(const Ref<Animation>& anim, const std::shared_ptr<Clip>& clip, float startTime);
/// The same without playing.
void SetAnimClip(const Ref<Animation>& anim, const std::shared_ptr<Clip>& clip, float startTime);

// These step through a clip, one step in each frame, for capture. With a null clip they step the current one.

Routine PlayFrameByFrame(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame, int frameRate);
Routine PlayFrameByFrameAllTo15FPS(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame);
/// At 15 steps a second, leaving out every third.
Routine PlayFrameByFrame15To10(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame);
Routine PlayFrameByFrame15FPS(Ref<Animation> anim, std::shared_ptr<Clip> clip, bool b3Times,
                              OnUpdateFrame onUpdateFrame);

}  // namespace AnimationExtensions
}  // namespace Zandory::Resources

namespace Zandory {

/// Reports the start and the end of clips that the animation of its object plays, with the clip's name.
class QAnimation final : public Component {
 public:
  Callback<const std::string&> OnAnimationStart;
  Callback<const std::string&> OnAnimationEnd;

  /// Gives the clip its two events, once; it keeps them for every animation that plays it.
  static void SetAnimEvent(const std::shared_ptr<Clip>& animClip);

  void OnAnimStart(const std::string& clipName) const { OnAnimationStart(clipName); }
  void OnAnimEnd(const std::string& clipName) const { OnAnimationEnd(clipName); }

 private:
  void awake() override;
};

}  // namespace Zandory
