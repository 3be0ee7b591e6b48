/*
 * Plays clips on an animation, steps through them frame by frame for capture, and reports when
 * marked clips start and end. Playing and stepping both go through one helper that swaps the
 * current clip. The public stepping functions differ only in the settings they pass to a shared
 * routine, which holds the clip still and moves its time by hand. Start and end reports rest on
 * events stored in the clip itself.
 */
#include "avatar/animation/animation_extensions.h"

#include <algorithm>

namespace Zandory::Resources::AnimationExtensions {
namespace {

// `rate` is in steps per second of the clip, not per second of real time, since each step takes
// one frame however long that lasts.
struct Stepping {
  int rate = 15;
  bool rewinds = false;
  bool skips_thirds = false;
  int passes = 1;
};

void make_current(Animation& anim, const std::shared_ptr<Clip>& clip, float time) {
  // The old clip goes first, so that giving the same clip again adds it afresh.
  if (anim.clip) anim.remove_clip(anim.clip->name);
  anim.add(clip).time = time;
  anim.clip = clip;
}

Routine step_through(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame, Stepping stepping) {
  // Asked anew at each use, because the animation can vanish between frames or during a callback.
  const auto state = [&] { return anim ? anim->current_state() : nullptr; };
  if (anim && clip) make_current(*anim, clip, 0);
  if (state()) {
    // At speed 0 the clip does not advance by itself; only the times set below move it.
    state()->speed = 0;
    anim->play();
    co_await next_frame();
  }
  // Rounded down: 2.5 s at 15 steps a second gives 37 steps. Without a state there are none, and
  // the routine goes straight to its closing report.
  const int steps = state() ? static_cast<int>(state()->clip->length * static_cast<float>(stepping.rate)) : 0;
  // Matters for a null clip, whose current state may stand anywhere; a clip that was passed in
  // already starts at 0.
  if (state() && stepping.rewinds) state()->time = 0;
  for (int pass = 0; pass < stepping.passes; ++pass) {
    for (int step = 1; step <= steps && state(); ++step) {
      // Steps 1, 2, 4, 5, 7 and so on remain, so 30 steps give 20 reports.
      if (stepping.skips_thirds && step % 3 == 0) continue;
      // Reported before the time moves, so the listener is called while the clip still stands at
      // the previous step.
      onUpdateFrame(true);
      if (state()) state()->time = static_cast<float>(step) / static_cast<float>(stepping.rate);
      co_await next_frame();
    }
  }
  onUpdateFrame(false);
  co_await next_frame();
}

}  // namespace

void Play(const Ref<Animation>& anim, const std::shared_ptr<Clip>& clip, float startTime) {
  if (!anim) return log_error("scenario anim error");
  if (!clip) return log_error("scenario clip error");
  make_current(*anim, clip, startTime);
  anim->play();
}

void SetAnimClip(const Ref<Animation>& anim, const std::shared_ptr<Clip>& clip, float startTime) {
  if (!anim) return log_error("AnimationExtensions::scenario anim is null");
  if (!clip) return log_error("AnimationExtensions::scenario clip is null");
  make_current(*anim, clip, startTime);
}

Routine PlayFrameByFrame(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame, int frameRate) {
  return step_through(std::move(anim), std::move(clip), std::move(onUpdateFrame), {.rate = frameRate});
}

Routine PlayFrameByFrameAllTo15FPS(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame) {
  return step_through(std::move(anim), std::move(clip), std::move(onUpdateFrame), {});
}

Routine PlayFrameByFrame15To10(Ref<Animation> anim, std::shared_ptr<Clip> clip, OnUpdateFrame onUpdateFrame) {
  return step_through(std::move(anim), std::move(clip), std::move(onUpdateFrame),
                      {.rewinds = true, .skips_thirds = true});
}

Routine PlayFrameByFrame15FPS(Ref<Animation> anim, std::shared_ptr<Clip> clip, bool b3Times,
                              OnUpdateFrame onUpdateFrame) {
  return step_through(std::move(anim), std::move(clip), std::move(onUpdateFrame),
                      {.rewinds = true, .passes = b3Times ? 3 : 1});
}

}  // namespace Zandory::Resources::AnimationExtensions

namespace Zandory {
namespace {

constexpr char start_event[] = "OnAnimStart";
constexpr char end_event[] = "OnAnimEnd";

}  // namespace

void QAnimation::awake() {
  // Looked up only here, so the object needs its animation before this component wakes.
  const Ref<Animation> animation = object().get<Animation>();
  if (!animation) return;
  animation->event_reached.connect(this, [this](const ClipEvent& event) {
    if (event.name == start_event) OnAnimStart(event.text);
    if (event.name == end_event) OnAnimEnd(event.text);
  });
}

void QAnimation::SetAnimEvent(const std::shared_ptr<Clip>& animClip) {
  if (!animClip) return log_error("animClip is null");
  const auto ours = [](const ClipEvent& event) { return event.name == start_event || event.name == end_event; };
  // Either event is enough to count the clip as marked, so repeated calls do not make it report
  // twice.
  if (std::ranges::any_of(animClip->events, ours)) return;
  animClip->events.push_back({0, start_event, animClip->name});
  animClip->events.push_back({animClip->length, end_event, animClip->name});
}

}  // namespace Zandory
