/*
 * Runs at most one recording at a time. `begin` finishes the last one, creates a recorder with its
 * camera input, and starts `listen`, which adds the sound once the microphone delivers. Stopping
 * and discarding both end in `finish`, after which the recorder's callback brings the path to
 * `OnReplay`. A discard is only a flag that this callback reads, so it must be set before
 * `finish`.
 */
#include "scenes/ar/replay_cam.h"

#include "framework/file_utility.h"
#include "framework/time_utils.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "shell/home_native.h"

namespace Zandory {
namespace {

constexpr int frame_rate = 24;
constexpr int bit_rate = 5'909'760;
constexpr int key_frame_interval = 3;
constexpr float microphone_patience = 1;

double milliseconds_now() { return 1000 * engine_clock().time(); }

/// Numbered as well as dated, since two recordings may begin within a second.
std::string new_video_path() {
  struct Count {
    int recordings = 0;
  };
  return fmt::format("{}/recording_{}_{}.mp4", device().folders.persistent,
                     CommonUtils::TimeStamp::GetTimeStampForFile(), ++global<Count>().recordings);
}

}  // namespace

void ARReplayCam::awake() {
  on_message("StartRecording", &ARReplayCam::StartRecording);
  on_message("StopRecording", &ARReplayCam::StopRecording);
  on_message("StartFristRecording", &ARReplayCam::StartFristRecording);
  on_message("StopRecordingMin", &ARReplayCam::StopRecordingMin);
  microphone_ = object().add<Microphone>();
  device().target_frame_rate = 60;
  device().focus_changed.connect(this, [this](bool focus) {
    // Does nothing to a recording when none is running, as `finish` returns at once.
    if (!focus) StopRecording();
  });
}

void ARReplayCam::update() {
  if (input().key_pressed('S')) StartRecording();
  if (input().key_pressed('T')) StopRecording();
}

// Fractions are cut off. A screen of 1080 x 1920 gives 720 x 1280, which is over the limit and
// shrinks in proportion to 480 x 853.
Size ARReplayCam::video_size(Size screen) {
  const int width = static_cast<int>(screen.width * 0.6666667f), height = static_cast<int>(screen.height * 0.6666667f);
  return width > 480 ? Size{480, static_cast<int>(480.0f / width * height)} : Size{width, height};
}

void ARReplayCam::StartRecording() {
  // Must come before `begin`, which would otherwise finish the warm-up as a recording to keep, and
  // the warm-up's own discard would then hit the new one.
  cancel_warm_up();
  SetLogoActive(!HomeNative::_getBWaterMarkTurnOffNow());
  begin();
}

void ARReplayCam::StartFristRecording() {
  dTimeStartRecord = milliseconds_now();
  cancel_warm_up();
  finish();  // The discard must not fall on a recording that the user wants.
  stop_routines();
  warming_up_ = run(warm_up());
}

Routine ARReplayCam::warm_up() {
  co_await seconds(0.1f);
  begin();
  co_await seconds(0.15f);
  finish_and_discard();
}

// The routine may be stopped before its recording has begun; `finish_and_discard` then finds
// nothing running and changes nothing.
void ARReplayCam::cancel_warm_up() {
  if (!warming_up_) return;
  warming_up_.stop();
  finish_and_discard();
}

void ARReplayCam::begin() {
  finish();
  dTimeStartRecord = milliseconds_now();
  // A new flag for each recording, never a reset of the old one: the callback of the previous
  // recording still holds its own and may read it after this point.
  isOk = std::make_shared<bool>(false);
  const VideoFormat format{video_size(device().screen), frame_rate,
                           recordMicrophone ? output_format : SoundFormat{0, 0}, bit_rate, key_frame_interval};
  const Callback<const std::string&> completion{
      this, [discarded = isOk](const std::string& path) { OnReplay(path, *discarded); }};
  videoRecorder = object().add<Mp4Recorder>(new_video_path(), format, completion);
  isVideoInit = true;
  cameraInput = object().add<CameraInput>(videoRecorder, cameras);
  listening_ = run(listen());
}

Routine ARReplayCam::listen() {
  if (recordMicrophone) {
    microphoneSource->clip = microphone_->begin(60, 48000);
    const double deadline = engine_clock().time() + microphone_patience;
    // Waits for the first samples, but for no more than `microphone_patience`, and gives up at
    // once if capturing has ended.
    while (microphone_->capturing() && microphone_->position() == 0 && !engine_clock().reached(deadline)) {
      co_await next_frame();
    }
    if (microphone_->position() > 0) {
      // Playback starts where the microphone is writing now, not at the start of the clip, and
      // loops so that it can go on past the clip's end.
      microphoneSource->set_position(microphone_->position());
      microphoneSource->loop = true;
      microphoneSource->play();
      audioInput = object().add<AudioInput>(videoRecorder, *microphoneSource);
    } else {
      log_warning("The microphone gives nothing; the video is recorded without sound");
    }
  }
  // Reached with or without sound, but not if `finish` stops this routine first.
  HomeNative::_orvelReloadData("");
}

void ARReplayCam::StopRecording() {
  const bool watermark_off = HomeNative::_getBWaterMarkTurnOffNow();
  log_info("ARReplayCame::StopRecording => {0}", watermark_off);
  if (!watermark_off) SetLogoActive(false);
  finish();
}

// Lets a recording run for a moment before it is discarded: a call after 100 ms waits another 250
// ms, one after 300 ms acts at once.
Routine ARReplayCam::discard() {
  const std::shared_ptr<bool> meant = isOk;
  if (milliseconds_now() - dTimeStartRecord < 250) co_await seconds(0.25f);
  // If another recording began during the wait, `isOk` is a different flag and the new recording
  // is left alone.
  if (meant == isOk) finish_and_discard();
}

void ARReplayCam::finish_and_discard() {
  if (isVideoInit) *isOk = true;
  finish();
}

void ARReplayCam::finish() {
  // Clearing the flag here makes repeated calls harmless, so each recorder is finished once.
  if (!std::exchange(isVideoInit, false)) return;
  // Stopped first, so that it cannot add an audio input to a recorder that is being finished.
  listening_.stop();
  microphone_->end();
  if (microphoneSource) microphoneSource->stop();
  if (audioInput) audioInput->remove();
  cameraInput->remove();
  videoRecorder->finish();
}

void ARReplayCam::OnReplay(const std::string& path, bool discarded) {
  // A failed deletion is contained by `guarded`, so the host is still told of the end.
  if (discarded) guarded("Discarding a recording", [&] { CommonUtils::FileUtility::DeleteFile(path); });
  HomeNative::_switchFlashLights(discarded ? "" : path);
  log_info("Saved recording to: {}", path);
}

void ARReplayCam::SetLogoObject() {
  if (!logo) logo = Object::find("WaterMark");
  SetLogoActive(false);
}

void ARReplayCam::SetLogoActive(bool isActive) const {
  if (logo) logo->set_active(isActive);
}

}  // namespace Zandory
