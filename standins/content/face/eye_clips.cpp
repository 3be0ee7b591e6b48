#include "face/eye_clips.h"

#include "face/eyes.h"

namespace Content {
namespace {

// Lids fall fast and rise slowly. The gaps are uneven, and no blink is cut off by the clip's end.
float blinking(float time, float length) {
  float closed = 0, start = std::min(1.4f, length * 0.6f);
  for (int i = 0; start + 0.3f < length; start += i++ % 2 ? 2.6f : 3.4f) {
    closed += ease(0, 0.06f, time - start) * ease(0.27f, 0.11f, time - start);
  }
  return closed;
}

}  // namespace

Clip eye_clip(const std::string& name, float length, bool loop, const std::string& mood_name,
              const std::function<float(float)>& strength) {
  const bool moody = !mood_name.empty();
  const std::vector<float> full = weights_of(moody ? mood(mood_name) : Mood(), eye_units);
  const std::vector<float> shut = weights_of({{"blink", 1}}, eye_units);
  // Eyes that the mood closes do not blink as well.
  const bool blinks = std::max(full[TRK_blink_l], full[TRK_blink_r]) < 0.5f;
  Clip clip{name, length, loop};
  for (const char* node : lid_nodes) {
    add_weights(clip, node, eye_units, [&](float time) {
      const float shown = moody ? strength(time) : 0;
      const float closed = blinking(time, length) * (blinks ? 1 : ease(0.2f, 0, shown));
      std::vector<float> weights;
      for (size_t i = 0; i < full.size(); ++i) weights.push_back(glm::mix(full[i] * shown, shut[i], closed));
      return weights;
    });
  }
  return clip;
}

std::vector<int> add_eye_clips(Bundle& bundle, Clip clip) {
  return std::vector(eye_shape_count, bundle.add_clip(std::move(clip)));
}

}  // namespace Content
