#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace FacePlugin {

/// What a measure comes to in faces at rest, and its standard deviation from person to person.
struct Usual {
  float value;
  float spread;
};

/// Learns one person's resting values of `N` measures that move together.
///
/// It is a running mean in which a frame counts by how much it looks like anybody's face at rest, so that it does not
/// matter what the first frames show, and less still once it is unlike this person's, so that an expression can be
/// held.
template <size_t N>
class Neutral {
 public:
  using Measures = std::array<float, N>;

  explicit Neutral(const std::array<Usual, N>& usual) : usual_(usual) {
    std::ranges::transform(usual, rest_.begin(), &Usual::value);
  }

  const Measures& rest() const { return rest_; }

  /// `share` of a frame counts: less for a frame that is less likely to show the face at rest.
  void learn(const Measures& measures, float share = 1) {
    float from_usual = 0, from_rest = 0, rest_from_usual = 0;
    for (size_t i = 0; i < N; ++i) {
      from_usual += square((measures[i] - usual_[i].value) / usual_[i].spread);
      from_rest += square((measures[i] - rest_[i]) / usual_[i].spread);
      rest_from_usual += square((rest_[i] - usual_[i].value) / usual_[i].spread);
    }
    // An unfamiliar look that is more usual than the rest learnt so far may well be the real one.
    const float familiar = std::max(std::exp(-2 * from_rest), from_usual < rest_from_usual ? 0.7f : 0.08f);
    const float weight =
        share * std::exp(-from_usual / 2) * std::lerp(1.0f, familiar, std::min(evidence_ / sure, 1.0f));
    evidence_ = std::min(evidence_ + weight, memory);
    for (size_t i = 0; i < N; ++i) rest_[i] = std::lerp(rest_[i], measures[i], weight / evidence_);
  }

 private:
  // In frames of a perfectly usual face.
  static constexpr float sure = 10;
  static constexpr float memory = 120;

  static float square(float x) { return x * x; }

  std::array<Usual, N> usual_;
  Measures rest_;
  float evidence_ = 0.1f;
};

}  // namespace FacePlugin
