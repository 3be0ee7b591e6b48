#pragma once

#include "platform/core/component.h"
#include "platform/media/audio_clip.h"

namespace Zandory {

/// What all sources are mixed to.
inline constexpr SoundFormat output_format{48000, 2};

/// Plays a clip, at the pace of the engine's clock whether or not there is a speaker. It pauses while it is not active,
/// and in a clip that is being recorded it never overtakes the microphone.
class AudioSource final : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  /// Raised in each frame of playing with that frame's sound, in `output_format`, before `volume` and `mute`.
  Signal<std::span<const float>> played;

  /// Goes on from the position, which is 0 after `stop` and after the clip's end.
  void play() { playing_ = clip != nullptr; }
  void stop();
  bool playing() const { return playing_; }

  /// In the clip's own samples.
  int position() const { return static_cast<int>(position_); }
  void set_position(int position) { position_ = std::max(position, 0); }
  /// The position in seconds.
  double time() const { return clip ? position_ / clip->format.rate : 0; }

 private:
  friend class Mixer;

  /// Plays into `block`, leaving what comes after the clip's end as it is.
  void render(std::span<float> block);

  double position_ = 0;
  bool playing_ = false;
};

/// Moves every source on, and hands their sum to the speaker, which is opened when something is first to be heard.
class Mixer {
 public:
  /// Called by the frame.
  void advance();

 private:
  std::optional<std::unique_ptr<Speaker>> speaker_;
};

/// How many samples of that rate fall into this frame. They add up without drift; a long pause counts as a second.
int samples_this_frame(int rate);

}  // namespace Zandory
