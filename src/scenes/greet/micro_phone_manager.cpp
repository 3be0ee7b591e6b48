/*
 * Records the microphone into the clip of an audio source, which playback, WAV writing and raw
 * export then share. Both components are added to the object on first use. Position reports are
 * switched on separately from the capture, and stopping switches them off but leaves the clip.
 * Loading a WAV file is independent of all this and hands its clip to a callback.
 */
#include "scenes/greet/micro_phone_manager.h"

#include <algorithm>
#include <system_error>

#include "framework/log.h"
#include "platform/core/object.h"
#include "platform/core/text.h"
#include "platform/net/http.h"

namespace Zandory::QFrame {
namespace {

constexpr std::size_t smallest_recording = 1024;
constexpr std::string_view local_scheme = "file://";

/// Little-endian.
void append(Bytes& to, std::size_t value, int width) {
  // Lowest byte first: 300 in two bytes becomes 44, 1. A negative sample wraps when it is widened,
  // but its low two bytes are still its two's complement form.
  for (int byte = 0; byte < width; ++byte) to.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
}

void append(Bytes& to, std::string_view tag) { to.insert(to.end(), tag.begin(), tag.end()); }

void append_samples(Bytes& to, const AudioClip& clip) {
  for (const float sample : clip.samples) {
    // Clamping keeps louder samples inside 16 bits. The fraction is dropped: 1.0 gives 32767, 0.5
    // gives 16383 and -1.0 gives -32767.
    append(to, static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767), 2);
  }
}

Bytes wav_file(const AudioClip& clip) {
  constexpr int header_size = 44, format_size = 16, pcm = 1, bits = 16;
  // Two bytes for each sample, and for each moment two bytes per channel. One second of mono at
  // 14700 Hz has 29400 bytes of data and 2 per moment.
  const std::size_t data_size = 2 * clip.samples.size(), moment_size = 2 * std::size_t(clip.format.channels);
  Bytes file;
  append(file, "RIFF");
  // The RIFF size leaves out its own tag and size field, 8 bytes: 29400 bytes of data give 44 +
  // 29400 - 8 = 29436.
  append(file, header_size + data_size - 8, 4);
  append(file, "WAVEfmt ");
  append(file, format_size, 4);
  append(file, pcm, 2);
  append(file, clip.format.channels, 2);
  append(file, clip.format.rate, 4);
  append(file, moment_size * clip.format.rate, 4);
  append(file, moment_size, 2);
  append(file, bits, 2);
  append(file, "data");
  append(file, data_size, 4);
  append_samples(file, clip);
  return file;
}

/// The reply that a "file:" URL stands for. What follows the scheme is a plain path, in which "%" and "#" mean nothing.
std::shared_ptr<const HttpResponse> local_reply(std::string_view url) {
  auto reply = std::make_shared<HttpResponse>();
  try {
    *reply = {.state = HttpState::finished, .status = 200, .body = read_file(url.substr(local_scheme.size()))};
  } catch (const std::system_error& failure) {
    *reply = {.state = HttpState::error, .error = failure.what()};
  }
  return reply;
}

}  // namespace

AudioSource& MicroPhoneManager::CurAudioSource() {
  if (!_curAudioSource) _curAudioSource = object().add<AudioSource>();
  return *_curAudioSource;
}

Microphone& MicroPhoneManager::microphone() {
  if (!microphone_) microphone_ = object().add<Microphone>();
  return *microphone_;
}

void MicroPhoneManager::StartRecordAudio(int recordTime, Callback<int> handleGetAudioOffset) {
  // A device that is capturing is there, and may not let itself be opened twice.
  if (!microphone().capturing() && !GetMicrophoneDevice()) return Log::Error("没有检测到录制设备");
  if (recordTime <= 0) return Log::Error("录制的时长必须大于 0");
  // A running capture keeps its clip, length and callback.
  if (microphone().capturing()) return;

  Log::Info("开始录音..... {0}", recordTime);
  micSecond = recordTime;
  handleCallBack = std::move(handleGetAudioOffset);
  AudioSource& source = CurAudioSource();
  source.stop();
  source.loop = source.mute = false;
  // A frequency that is no number is passed on as 0.
  source.clip = microphone().begin(micSecond, parse_number<int>(frequency).value_or(0));
  // Each new capture starts without position reports, until StartRecording or DelayStart turns
  // them on.
  _bRecording = false;
}

void MicroPhoneManager::update() {
  if (_bRecording && CurAudioSource().clip) handleCallBack(microphone().position());
}

Routine MicroPhoneManager::DelayStart() {
  co_await seconds(3);
  StartRecording();
}

Routine MicroPhoneManager::WaitForPlay(Callback<int> handleGetAudioOffset) {
  // The position stays at 0 until the first samples arrive, and playing before that would run
  // ahead of the capture.
  while (microphone().position() <= 0) {
    handleGetAudioOffset(microphone().position());
    co_await next_frame();
  }
  CurAudioSource().play();
  co_await next_frame();
}

void MicroPhoneManager::StopRecordAudio() {
  Log::Info("结束录音.....");
  _bRecording = false;
  microphone().end();
  CurAudioSource().stop();
}

void MicroPhoneManager::ResetRecordAudio() {
  StopRecordAudio();
  CurAudioSource().clip = nullptr;
}

void MicroPhoneManager::PlayRecordAudio() {
  Log::Info("播放录音.....");
  AudioSource& source = CurAudioSource();
  // Plays only a finished capture; during one, or after a reset, the call does nothing.
  if (microphone().capturing() || !source.clip) return;
  source.mute = source.loop = false;
  source.stop();
  source.play();
}

bool MicroPhoneManager::WriteRecordData(const std::string& filePath) {
  // Logs and gives false, so it can stand both as a return value and behind the || at the end.
  const auto refuse = [](std::string_view reason) {
    Log::Error(reason);
    return false;
  };
  const AudioSource& source = CurAudioSource();
  if (filePath.empty()) return refuse("WriteRecordData filePath is null");
  if (microphone().capturing()) return refuse("WriteRecordData is Recording");
  if (!source.clip) return refuse("WriteRecordData CurAudioSource clip is null");

  const Bytes file = wav_file(*source.clip);
  replace_file(filePath, file);
  Log::Info("file total length: {0} time: {1}", file.size(), source.time());
  // The file has been written by now and stays even when the result is false. With its 44 header
  // bytes it needs 490 samples to reach 1024; 489 make 1022.
  return file.size() >= smallest_recording || refuse("file size not bigger 1024");
}

std::optional<Bytes> MicroPhoneManager::GetClipData() {
  const std::shared_ptr<AudioClip>& clip = CurAudioSource().clip;
  if (!clip) Log::Info("缺少音频资源！");
  // A missing clip and an empty one both give no value, but only the missing one is logged.
  if (!clip || clip->samples.empty()) return std::nullopt;
  Bytes data;
  append_samples(data, *clip);
  return data;
}

// The parameters are taken by value because the coroutine outlives the call that started it.
Routine MicroPhoneManager::LoadAudioClip(std::string filepath,
                                         Callback<std::shared_ptr<AudioClip>> HandleLoadComplete) {
  if (filepath.empty()) co_return;
  const auto reply = filepath.starts_with(local_scheme) ? local_reply(filepath) : http().fetch({filepath});
  // Waits at least one frame even for a local file, whose reply is complete at once, so the
  // callback does not run inside the call that started the load.
  do {
    co_await next_frame();
  } while (!reply->done());

  if (reply->ok()) {
    HandleLoadComplete(decode_wav(reply->body));
  } else {
    log_fault("{}", reply->error);
  }
}

}  // namespace Zandory::QFrame
