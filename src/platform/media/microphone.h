#pragma once

#include "platform/core/component.h"
#include "platform/media/audio_clip.h"

namespace Zandory {

/// Captures the default microphone, or `AudioDevices::microphone_file`, until it is stopped or destroyed.
class Microphone final : public Component {
 public:
  /// Whether there is anything to capture from.
  static bool available();

  /// Ends any capture and begins one into a new mono clip, which is written round and round from the next frame on.
  /// Null when there is no microphone, or no such clip can be.
  std::shared_ptr<AudioClip> begin(int seconds, int rate);
  /// The clip keeps what it has.
  void end();

  bool capturing() const { return clip_ != nullptr; }
  /// Where the next sample goes; 0 while not capturing.
  int position() const { return clip_ ? *clip_->recording_at : 0; }

  /// Called by the frame, before the updates.
  void advance(float seconds);

 private:
  void on_destroy() override { end(); }

  std::unique_ptr<SoundCapture> capture_;
  std::shared_ptr<AudioClip> clip_;
};

}  // namespace Zandory
