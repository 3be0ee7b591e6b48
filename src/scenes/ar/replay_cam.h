#pragma once

#include "platform/core/object.h"
#include "platform/media/audio_source.h"
#include "platform/media/microphone.h"
#include "platform/media/mp4_recorder.h"
#include "platform/render/camera.h"

namespace Zandory {

/// Records what some cameras see, and the microphone, as MP4 files in the persistent folder. The host is told the end
/// of each recording once: its path, or "" when it was discarded or could not be written.
class ARReplayCam final : public Component {
 public:
  bool recordMicrophone = true;
  /// Muted, so that the user does not hear themselves.
  Ref<AudioSource> microphoneSource;
  /// The watermark.
  Ref<Object> logo;
  std::vector<Ref<Camera>> cameras;

  // Host messages.
  /// A recording that is running is finished first.
  void StartRecording();
  void StopRecording();
  /// Warms the encoder up with a short recording that is discarded. Another start cuts it short.
  void StartFristRecording();
  /// Discards the running recording.
  void StopRecordingMin() { run(discard()); }

  /// Finds the watermark and hides it.
  void SetLogoObject();
  void SetLogoActive(bool isActive) const;

  /// Two thirds of the screen, and at most 480 wide.
  static Size video_size(Size screen);

 private:
  void awake() override;
  void update() override;

  void begin();
  Routine listen();
  Routine warm_up();
  void cancel_warm_up();
  Routine discard();
  void finish_and_discard();
  /// Lets go of the inputs and finishes the recorder, if one is running.
  void finish();
  static void OnReplay(const std::string& path, bool discarded);

  /// On the engine's clock, in milliseconds.
  double dTimeStartRecord = 0;
  bool isVideoInit = false;
  /// Whether the running recording is to be discarded. Each has its own, since the last may still be finishing.
  std::shared_ptr<bool> isOk;
  Ref<Mp4Recorder> videoRecorder;
  Ref<CameraInput> cameraInput;
  Ref<AudioInput> audioInput;
  Ref<Microphone> microphone_;
  RunningRoutine listening_;
  RunningRoutine warming_up_;
};

}  // namespace Zandory
