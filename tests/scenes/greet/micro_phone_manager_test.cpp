/*
 * Steps a MicroPhoneManager through recording, writing, playback and loading, with a sound file in
 * place of a microphone. The engine moves by frames(), 60 to the second, and a capture takes 14700
 * samples a second, so it grows by 245 samples a frame. Expected lengths and positions follow from
 * these two rates.
 */
#include "scenes/greet/micro_phone_manager.h"

#include "support/engine_test.h"
#include "support/probe.h"
#include "support/sounds.h"

namespace Zandory::QFrame {
namespace {

using namespace std::string_view_literals;

class MicroPhoneTest : public EngineTest {
 protected:
  // The members below are made before this body runs, so the manager exists before the file is set
  // and has to look for its device when a recording starts.
  MicroPhoneTest() { audio_devices().microphone_file = write("room.wav", wav_of(*clip_of({{1, 100}}))); }

  MicroPhoneManager& manager = spawn<MicroPhoneManager>();
  std::vector<int> positions;
  const Callback<int> note{this, [this](int position) { positions.push_back(position); }};
};

TEST_F(MicroPhoneTest, ARecordingIsWrittenWholeUnderTheFixedHeader) {
  const std::string file = path("out.wav");
  manager.StartRecordAudio(3, nullptr);
  frames(120);
  EXPECT_FALSE(manager.WriteRecordData(file));
  EXPECT_TRUE(logged("WriteRecordData is Recording"));
  manager.StopRecordAudio();
  ASSERT_TRUE(manager.WriteRecordData(file));

  const Bytes bytes = read_file(file);
  // Three seconds of 14700 two-byte samples are 88200 bytes, and the header adds 44. Its RIFF
  // length is 88236, the whole less the first 8 bytes.
  EXPECT_EQ(bytes.size(), 88244);
  EXPECT_EQ(text_of(bytes).substr(0, 44),
            "RIFF\xAC\x58\x01\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x6C\x39\0\0\xD8\x72\0\0\x02\0\x10\0data\x88\x58\x01\0"sv);
  EXPECT_EQ(manager.GetClipData(), Bytes(bytes.begin() + 44, bytes.end()));
  // 120 frames fill two of the three seconds, and the rest stays silent. The tolerance leaves room
  // for the change of sample rate.
  const auto expected = clip_of({{2, 100}, {1, 0}}, 14700);
  EXPECT_THAT(decode_wav(bytes)->samples, testing::Pointwise(testing::FloatNear(0.02f), expected->samples));

  const nlohmann::json stream = streams_of(file).at(0);
  EXPECT_EQ(stream["codec_name"], "pcm_s16le");
  EXPECT_EQ(stream["sample_rate"], "14700");
  EXPECT_EQ(duration_of(stream), 3);
  EXPECT_THROW(manager.WriteRecordData(path("missing/out.wav")), std::system_error);
}

TEST_F(MicroPhoneTest, SamplesAreCutTowardZeroAndClamped) {
  manager.CurAudioSource().clip = clip_of({});
  EXPECT_FALSE(manager.GetClipData());
  manager.CurAudioSource().clip->samples = {1, -1, 0.99999f, -0.00002f, 1.5f, -1.5f};
  // Samples are scaled by 32767 and stored low byte first. 0.99999 gives 32766.67, cut to 32766 or
  // FE 7F, where rounding would give FF 7F; -1 and the clamped -1.5 both give -32767, or 01 80.
  EXPECT_EQ(manager.GetClipData(), (Bytes{0xFF, 0x7F, 0x01, 0x80, 0xFE, 0x7F, 0, 0, 0xFF, 0x7F, 0x01, 0x80}));
  EXPECT_FALSE(manager.WriteRecordData(path("short.wav")));
  EXPECT_TRUE(logged("file size not bigger 1024"));

  manager.ResetRecordAudio();
  EXPECT_FALSE(manager.GetClipData());
  EXPECT_FALSE(manager.WriteRecordData(path("none.wav")));
  EXPECT_FALSE(is_file(path("none.wav")));
}

TEST_F(MicroPhoneTest, PositionsAreReportedOnceAskedForAndWrapRound) {
  manager.StartRecordAudio(2, note);
  manager.run(manager.DelayStart());
  frames(10);
  manager.StartRecordAudio(5, nullptr);
  frames(172);
  manager.StopRecordAudio();
  frames(2);
  // The two-second buffer comes round every 120 frames. Reports begin after three seconds, so
  // frames 181 and 182 give 61 and 62. The second start changed neither the length nor the
  // callback.
  EXPECT_THAT(positions, ElementsAre(61 * 245, 62 * 245));
  EXPECT_EQ(manager.micSecond, 2);
}

TEST_F(MicroPhoneTest, PlaybackWaitsForSamplesOrForTheEnd) {
  manager.StartRecordAudio(1, nullptr);
  manager.PlayRecordAudio();
  manager.run(manager.WaitForPlay(note));
  EXPECT_FALSE(manager.CurAudioSource().playing());
  frames(3);
  EXPECT_THAT(positions, ElementsAre(0));
  EXPECT_TRUE(manager.CurAudioSource().playing());

  manager.StopRecordAudio();
  manager.PlayRecordAudio();
  frames(30);
  EXPECT_NEAR(manager.CurAudioSource().time(), 0.5, 1e-6);
}

TEST_F(MicroPhoneTest, NoCaptureStartsWithoutALengthOrADevice) {
  manager.StartRecordAudio(0, nullptr);
  EXPECT_TRUE(logged("录制的时长必须大于 0"));
  for (const std::string& file : {std::string(), write("broken.wav", "no sound")}) {
    log.clear();
    audio_devices().microphone_file = file;
    manager.StartRecordAudio(3, nullptr);
    EXPECT_TRUE(logged("没有检测到录制设备"));
  }
  EXPECT_FALSE(manager.CurAudioSource().clip);
  EXPECT_THAT(faults, ElementsAre(HasSubstr("broken.wav")));
}

TEST_F(MicroPhoneTest, LoadingGivesAClipOrNullOrNoAnswer) {
  std::vector<int> lengths;
  for (const std::string& url :
       {"file://" + write("a #1 100%41.wav", wav_of(*clip_of({{1}}))), "file://" + write("text.wav", "no sound"),
        "file://" + path("gone.wav"), std::string()}) {
    manager.run(manager.LoadAudioClip(url, {this, [&](auto clip) { lengths.push_back(clip ? clip->length() : -1); }}));
  }
  EXPECT_THAT(lengths, IsEmpty());
  frames();
  // Four requests give two answers: a clip, and null for a file that is no sound. A missing file
  // is logged and its callback is not called.
  EXPECT_THAT(lengths, ElementsAre(22050, -1));
  EXPECT_TRUE(logged("gone.wav"));
}

}  // namespace
}  // namespace Zandory::QFrame
