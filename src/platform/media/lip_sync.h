#pragma once

#include "platform/media/audio_source.h"

namespace Zandory {

/// What a sound does to a mouth, each from 0 to 1.
struct MouthShape {
  float open = 0;
  /// As for "oo".
  float round = 0;
  /// As for "ee" and "s".
  float wide = 0;
};

/// Plays a recording of speech, and tells from its loudness and its brightness how the speaker's mouth stands.
class LipSync final : public Component {
 public:
  std::shared_ptr<AudioClip> clip;

  /// From the beginning.
  void play();
  void stop();
  bool playing() const { return source_ && source_->playing(); }

  /// For the sound that is playing now; shut when there is none.
  MouthShape shape() const;

 private:
  Ref<AudioSource> source_;
  /// The clip's loudest stretch: a quiet recording opens the mouth as far as a loud one.
  float full_loudness_ = 1;
};

/// While active, shapes the mouth of every mesh at and below its object as the `LipSync` beside it says, over whatever
/// clip is playing. It lets go of the mouth, shut, when it is disabled.
class LipSyncLink final : public Component {
 public:
  /// Called by the frame, after the clips.
  void advance(float seconds);

 private:
  void on_disable() override;
  void show() const;

  MouthShape shown_;
};

}  // namespace Zandory
