#pragma once

#include <optional>
#include <string>

#include "platform/media/audio_source.h"
#include "platform/media/microphone.h"

namespace Zandory::QFrame {

/// Short voice recordings: captures one, plays it back, writes it as a WAV file, and loads such a file.
class MicroPhoneManager final : public Component {
 public:
  /// The capture rate, in Hz.
  std::string frequency = "14700";
  /// The length of the last capture.
  int micSecond = 3;
  /// Told the capture position, in samples, in every frame once the reports have been started.
  Callback<int> handleCallBack;

  AudioSource& CurAudioSource();
  static bool GetMicrophoneDevice() { return Microphone::available(); }

  /// Captures round and round into a clip of `recordTime` seconds. Does nothing while a capture runs.
  void StartRecordAudio(int recordTime, Callback<int> handleGetAudioOffset);
  /// These start the position reports: at once, and after 3 s.
  void StartRecording() { _bRecording = true; }
  Routine DelayStart();
  /// Plays the capture back as soon as it has samples, and reports the position until then.
  Routine WaitForPlay(Callback<int> handleGetAudioOffset);

  /// The clip is kept until it is reset.
  void StopRecordAudio();
  void ResetRecordAudio();
  void PlayRecordAudio();

  /// Writes the whole clip as 16-bit PCM. False when refused, or when the file is under 1024 bytes; throws when the
  /// file system fails.
  bool WriteRecordData(const std::string& filePath);
  /// The clip's samples as they stand in that file.
  std::optional<Bytes> GetClipData();

  /// Loads the WAV file at a URL. Passes on null when the data is no WAV, and calls nothing when there is no data.
  static Routine LoadAudioClip(std::string filepath, Callback<std::shared_ptr<AudioClip>> HandleLoadComplete);

 private:
  void update() override;
  Microphone& microphone();

  Ref<AudioSource> _curAudioSource;
  Ref<Microphone> microphone_;
  bool _bRecording = false;
};

}  // namespace Zandory::QFrame
