/*
 * Runs timed changes as routines: `tween` turns the clock into eased progress once a frame, and
 * the other two hand it a function that places an object.
 */
#include "platform/animation/tween.h"

#include <cmath>
#include <numbers>

#include "platform/core/clock.h"

namespace Zandory {
namespace {

float eased(Ease ease, float t) {
  switch (ease) {
    case Ease::out_quad: return t * (2 - t);
    case Ease::in_out_sine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::linear: break;
  }
  return t;
}

}  // namespace

Routine tween(float duration, Ease ease, std::function<void(float)> apply) {
  const Clock& clock = engine_clock();
  const double began = clock.time();
  while (!clock.reached(began + duration)) {
    // Nothing is applied in the frame in which the tween begins, as the progress is still 0.
    if (clock.time() > began) apply(eased(ease, static_cast<float>((clock.time() - began) / duration)));
    co_await Wait(Phase::tweens, 0);
  }
  apply(1);
}

Routine move_to(Ref<Object> object, Vec3 position, float duration, Ease ease) {
  if (!object) co_return;
  const auto apply = [=, from = object->transform.local_position](float t) {
    if (object) object->transform.local_position = glm::mix(from, position, t);
  };
  co_await tween(duration, ease, apply);
}

Routine turn_to(Ref<Object> object, Vec3 euler, float duration, Ease ease) {
  if (!object) co_return;
  const auto apply = [=, from = object->transform.local_rotation, to = from_euler(euler)](float t) {
    // The exact test works because `tween` ends with exactly 1. `slerp` takes the shorter way, so
    // 270 degrees from no rotation goes 90 the other way.
    if (object) object->transform.local_rotation = t == 1 ? to : glm::slerp(from, to, t);
  };
  co_await tween(duration, ease, apply);
}

}  // namespace Zandory
