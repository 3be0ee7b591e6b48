/*
 * Records short films from two cameras and reads the written file back with ffmpeg. The fixture
 * sets up the cameras and collects in completed each path the recorder reports, so a test runs
 * some frames, ends the recorder and compares the report with the file. Recording can end by
 * finishing, by stopping the engine or by destroying the recorder's object.
 */
#include "platform/media/mp4_recorder.h"

#include <algorithm>

#include "platform/media/microphone.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/probe.h"
#include "support/sounds.h"

namespace Zandory {
namespace {

class Mp4RecorderTest : public GraphicsTest {
 protected:
  static constexpr Color sky{0.2f, 0.5f, 0.9f, 1}, ground{0.9f, 0.3f, 0.1f, 1};

  Mp4RecorderTest() {
    // Both cameras would show a plain colour, but below covers only the lower half and has order
    // 1, so ground is laid over sky there.
    above.background = sky;
    below.background = ground;
    below.viewport = {0, 0, 1, 0.5f};
    below.order = 1;
  }

  Mp4Recorder& record(const std::string& file, SoundFormat sound = output_format) {
    const Callback<const std::string&> done{this, [this](const std::string& path) { completed.push_back(path); }};
    auto& recorder = Object::create("Recorder").add<Mp4Recorder>(file, VideoFormat{{64, 113}, 24, sound}, done);
    // The cameras are listed in the opposite order to that in which they are drawn, so the film
    // must follow their order field and not the list.
    recorder.object().add<CameraInput>(recorder, std::vector<Ref<Camera>>{below, above});
    return recorder;
  }

  /// Of the left channel, between two times.
  float peak(double from, double to) const {
    // The output is bare 32-bit floats without a header, hence the division of the byte count by
    // 4.
    const std::string raw =
        output_of(fmt::format("ffmpeg -v error -i '{}' -ss {} -to {} -af 'pan=1c|c0=c0' -f f32le -", video, from, to));
    return std::ranges::max(std::span(reinterpret_cast<const float*>(raw.data()), raw.size() / 4));
  }

  Camera& above = spawn<Camera>();
  Camera& below = spawn<Camera>();
  const std::string video = path("video.mp4");
  std::vector<std::string> completed;
};

TEST_F(Mp4RecorderTest, ThreeSecondsOfPicturesAndOfAMutedMicrophoneThatJoinsLate) {
  audio_devices().microphone_file = write("tone.wav", wav_of(*clip_of({{1}})));
  const Ref<Mp4Recorder> recorder = record(video);
  // One second passes in silence before the sound source joins. The frames here run at 60 a
  // second: 60 + 120 make 3 seconds, which at 24 pictures a second gives the 72 expected below.
  frames(60);
  auto& source = spawn<AudioSource>();
  source.clip = source.object().add<Microphone>().begin(1, 48000);
  // A muted source must still be heard in the film, as the peak near 0.5 shows.
  source.loop = source.mute = true;
  source.play();
  source.object().add<AudioInput>(recorder, source);
  frames(120);
  recorder->finish();
  // Finishing does not report at once. The path arrives during later frames, and the reference
  // turns empty when the recorder is gone, which ends the loop.
  EXPECT_THAT(completed, IsEmpty());
  while (recorder) frames();
  EXPECT_THAT(completed, ElementsAre(video));

  const nlohmann::json streams = streams_of(video);
  ASSERT_EQ(streams.size(), 2);
  EXPECT_EQ(streams[0]["codec_name"], "h264");
  EXPECT_EQ(streams[0]["avg_frame_rate"], "24/1");
  EXPECT_EQ(streams[0]["nb_frames"], "72");
  // The height asked for was 113, and the film has the even number below it.
  EXPECT_EQ(streams[0]["height"], 112);
  EXPECT_EQ(streams[1]["codec_name"], "aac");
  EXPECT_NEAR(duration_of(streams[1]), 3, 0.03);
  // The limits keep 0.05 seconds away from the joining time of 1 second.
  EXPECT_LT(peak(0, 0.95), 0.01f);
  EXPECT_NEAR(peak(1.05, 2.9), 0.5f, 0.05f);

  Image picture =
      decode_image(bytes_of(output_of("ffmpeg -v error -i '" + video + "' -frames 1 -c png -f rawvideo -")));
  EXPECT_THAT(picture.pixel(32, 100), Near(sky, 0.03f));
  EXPECT_THAT(picture.pixel(32, 10), Near(ground, 0.03f));
}

TEST_F(Mp4RecorderTest, SlowFramesKeepTheRateAndStoppingTheEngineKeepsTheVideo) {
  // An empty sound format gives a film with a picture stream only.
  record(video, {});
  // Five frames of 0.2 seconds last 1 second, so pictures must be repeated to reach 24.
  for (int i = 0; i < 5; ++i) runtime->frame(0.2);
  runtime.reset();

  EXPECT_THAT(completed, ElementsAre(video));
  const nlohmann::json streams = streams_of(video);
  ASSERT_EQ(streams.size(), 1);
  EXPECT_EQ(streams[0]["nb_frames"], "24");
  EXPECT_EQ(streams[0]["avg_frame_rate"], "24/1");
}

TEST_F(Mp4RecorderTest, WhatCannotBeWrittenIsReportedEmptyAndLeavesNothing) {
  Mp4Recorder& nowhere = record(path("missing/video.mp4"));
  frames(120);  // More pictures than the queue holds.
  nowhere.object().destroy_now();

  write("video.mp4", "an earlier video");
  // Destroyed before a single frame, this recorder has no picture to write, so the earlier file of
  // the same name must stay as it was.
  record(video).object().destroy_now();

  EXPECT_THAT(completed, ElementsAre("", ""));
  EXPECT_THAT(faults, ElementsAre(HasSubstr("No such file"), HasSubstr("nothing was filmed")));
  EXPECT_EQ(text_of(read_file(video)), "an earlier video");
  EXPECT_FALSE(is_file(video + ".part"));
}

}  // namespace
}  // namespace Zandory
