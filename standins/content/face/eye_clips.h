// Clips for the eye model's own animation.
#pragma once

#include "face/moods.h"
#include "kit/bundle.h"

namespace Content {

// A clip in which the eyes blink now and then, and show a mood (if one is named) as strongly as the function says.
Clip eye_clip(const std::string& name, float length, bool loop, const std::string& mood_name = "",
              const std::function<float(float)>& strength = {});

// What an eye model plays until it is told otherwise.
inline Clip idle_eye_clip() { return eye_clip("blink", 7, true); }

// Adds an eye clip and returns the list that a scenario wants, with an entry for each eye shape. All shapes have the
// same blend shapes, so they share the clip.
std::vector<int> add_eye_clips(Bundle& bundle, Clip clip);

}  // namespace Content
