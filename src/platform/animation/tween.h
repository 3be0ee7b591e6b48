#pragma once

#include <functional>

#include "platform/core/object.h"

// A tween is a routine: run it on a component, and it ends with that component or when it is stopped. A sequence is a
// routine that awaits one tween after another. Tweens move after the frame's other routines, the latest last.
namespace Zandory {

enum class Ease { linear, out_quad, in_out_sine };

/// Calls `apply` in every frame with the eased progress, and last with exactly 1; without a duration, at once.
Routine tween(float duration, Ease ease, std::function<void(float progress)> apply);

/// These take an object's local placement from where it is when they begin. They do nothing once it has gone.
Routine move_to(Ref<Object> object, Vec3 position, float duration, Ease ease = Ease::out_quad);
Routine turn_to(Ref<Object> object, Vec3 euler, float duration, Ease ease = Ease::out_quad);

}  // namespace Zandory
