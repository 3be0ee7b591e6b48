// Whole facial expressions, and the clip tracks that show them.
#pragma once

#include "face/expressions.h"
#include "kit/clip.h"

namespace Content {

// Weights in 0..1 by unit name; "smile" stands for both "smile_l" and "smile_r".
using Mood = std::map<std::string, float>;

// "smile", "grin", "laugh", "wink", "surprise", "kiss", "cheeky", "sad", "angry", "shy", "sleepy" or "cool". Throws
// for any other name.
const Mood& mood(const std::string& name);

std::vector<float> weights_of(const Mood& mood, const Units& units);

// Adds tracks for the head, brows, teeth and tongue that show the mood as strongly as the function says. The lids have
// an animation of their own: see eye_clips().
void add_expression(Clip& clip, const std::string& mood_name, const std::function<float(float)>& strength);

// Adds a track that sets all these blend shapes of a node, so that nothing of an earlier expression is left.
void add_weights(Clip& clip, const std::string& node, const Units& units,
                 const std::function<std::vector<float>(float)>& weights);

}  // namespace Content
