/*
 * Tests playback, recording, WAV decoding and lip sync without real sound hardware. The fixture
 * replaces the speaker with one that stores what it is given, so the tests can compare samples.
 * The lip sync tests build on it and read the weights of a face mesh after each frame. Test sounds
 * are lists of sections with a length in seconds, a frequency and a level.
 */
#include <algorithm>

#include "platform/media/lip_sync.h"
#include "platform/media/microphone.h"
#include "platform/render/skinned_renderer.h"
#include "support/engine_test.h"
#include "support/sounds.h"

namespace Zandory {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::Gt;
using testing::Lt;
using testing::Pointwise;

class AudioTest : public EngineTest {
 protected:
  struct Ear final : Speaker {
    explicit Ear(std::vector<float>& heard) : heard(heard) {}
    void play(std::span<const float> samples) override {
      // Samples come in stereo pairs, left first; the left channel is enough for comparison.
      for (std::size_t left = 0; left < samples.size(); left += 2) heard.push_back(samples[left]);
    }
    std::vector<float>& heard;
  };

  AudioTest() {
    audio_devices().open_speaker = [this](SoundFormat) {
      ++speakers_opened;
      return std::make_unique<Ear>(heard);
    };
  }

  std::vector<float> heard;
  int speakers_opened = 0;
};

TEST_F(AudioTest, AClipIsHeardAtItsPitchAndVolumeAndEndsOnTime) {
  auto& source = spawn<AudioSource>();
  source.clip = clip_of({{0.51, 200, 0.8f}});
  source.volume = 0.5f;
  frames(5);
  // The speaker is opened on first use, not when a source appears.
  EXPECT_EQ(speakers_opened, 0);

  source.play();
  frames(30);
  EXPECT_NEAR(source.time(), 0.5, 1e-6);
  // A level of 0.8 at half volume is heard as 0.4.
  EXPECT_THAT(heard, Pointwise(FloatNear(0.001f), clip_of({{0.5, 200, 0.4f}}, output_format.rate)->samples));
  // The 31st frame reaches 0.517 s, past the clip's 0.51.
  frames();
  EXPECT_FALSE(source.playing());
  EXPECT_EQ(speakers_opened, 1);
}

TEST_F(AudioTest, ALoopGoesOnWithoutASpeaker) {
  audio_devices().open_speaker = open_system_speaker;
  auto& source = spawn<AudioSource>();
  source.clip = clip_of({{0.4}});
  source.loop = true;
  source.play();
  frames(30);
  // Half a second in a loop of 0.4 s leaves 0.1.
  EXPECT_NEAR(source.time(), 0.1, 1e-6);
}

TEST_F(AudioTest, TheSystemsDevicesOpenAndCloseSideBySide) {
  // SDL's dummy driver accepts sound without any device.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const auto speaker = open_system_speaker(output_format);
  ASSERT_TRUE(speaker);
  EXPECT_TRUE(Microphone::available());
  speaker->play(std::vector<float>(1600));
}

TEST_F(AudioTest, AMonitoredMicrophoneLosesNothingWhenItsSamplesComeInBursts) {
  struct Bursts final : SoundCapture {
    std::vector<float> take() override {
      // Only each third call delivers, and then three frames' worth at once. Values rise with each
      // sample and are never zero, so gaps, repeats and silence can be told apart.
      std::vector<float> burst(++calls % 3 == 0 ? 2400 : 0);
      for (float& sample : burst) sample = static_cast<float>(++count) * 1e-6f;
      return burst;
    }
    int calls = 0, count = 0;
  };
  audio_devices().open_capture = [](int) { return std::make_unique<Bursts>(); };
  auto& source = spawn<AudioSource>();
  source.clip = source.object().add<Microphone>().begin(1, output_format.rate);
  source.loop = true;
  source.play();
  // With one call a frame, the 30th burst comes on frame 90 and takes until frame 92 to play: 30 *
  // 2400 = 72000 samples, passed through a recording buffer of one second.
  frames(92);

  std::erase(heard, 0.0f);
  ASSERT_EQ(heard.size(), 72000);
  EXPECT_TRUE(std::ranges::is_sorted(heard));
}

TEST(Wav, WhatIsDamagedGivesWhatItHasOrNothing) {
  const auto written = clip_of({});
  written->format.channels = 2;
  written->samples = {0.5f, -0.25f, 7, NAN};
  const std::string file = wav_of(*written);
  const auto whole = decode_wav(bytes_of(file));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->length(), 2);
  // Values beyond the range are clamped, and NaN becomes silence.
  EXPECT_THAT(whole->samples, ElementsAre(0.5f, -0.25f, 1, 0));

  for (std::size_t size = 0; size < file.size(); ++size) {
    const auto cut = decode_wav(bytes_of(file).first(size));
    // 52 bytes are the least that hold a complete stereo pair. A pair that is cut in two is
    // dropped.
    EXPECT_EQ(cut ? cut->length() : 0, size >= 52 ? 1 : 0) << size;
  }
  EXPECT_FALSE(decode_wav(bytes_of("RIFF....WAVE and then something else entirely, at some length")));
}

class LipSyncTest : public AudioTest {
 protected:
  // The order must match the shapes of the mesh below, because the values serve as shape indices.
  enum Shape { smile, jaw_open, pucker, stretch };

  LipSyncTest() {
    MeshData data{.shapes = {{"smile_l"}, {"jaw_open"}, {"pucker"}, {"stretch_l"}}};
    face.set_mesh(std::make_shared<Mesh>(std::move(data)));
    voice.object().add<LipSyncLink>();
  }

  /// The weight of a shape in each of the next frames.
  std::vector<float> watch(Shape shape, int count) {
    std::vector<float> weights;
    while (std::ssize(weights) < count) {
      frames();
      weights.push_back(face.weight(shape));
    }
    return weights;
  }

  LipSync& voice = spawn<LipSync>();
  // Declared after `voice`, which must exist before its child can be made.
  SkinnedRenderer& face = voice.object().create_child("face").add<SkinnedRenderer>();
};

TEST_F(LipSyncTest, TheMouthFollowsLoudAndQuietRecordingsWithinTwoFrames) {
  // The same limits hold for both levels, so the mouth answers to loudness relative to the
  // recording, not to absolute loudness.
  for (const float level : {0.9f, 0.05f}) {
    voice.clip = clip_of({{0.5, 0, 0}, {0.5, 800, level}, {0.5, 800, level / 100}});
    voice.play();
    EXPECT_THAT(watch(jaw_open, 29), Each(Lt(1)));
    // These two frames straddle the change at 0.5 s and are left unchecked.
    frames(2);
    EXPECT_THAT(watch(jaw_open, 28), Each(Gt(25)));
    frames(2);
    EXPECT_THAT(watch(jaw_open, 35), Each(Lt(10)));
  }
}

TEST_F(LipSyncTest, DarkSoundsRoundTheLipsAndBrightOnesSpreadThem) {
  face.set_weight(smile, 70);
  voice.clip = clip_of({{0.5, 300}, {1, 4000}});
  voice.play();
  frames(25);
  EXPECT_GT(face.weight(pucker), face.weight(stretch) + 20);
  frames(30);
  EXPECT_GT(face.weight(stretch), face.weight(pucker) + 20);

  // Once the link is disabled its own shapes return to 0, while the smile set by the test stays.
  voice.object().get<LipSyncLink>()->set_enabled(false);
  EXPECT_THAT(watch(jaw_open, 3), Each(0));
  EXPECT_EQ(face.weight(stretch), 0);
  EXPECT_EQ(face.weight(smile), 70);
}

}  // namespace
}  // namespace Zandory
