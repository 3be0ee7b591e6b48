/*
 * Acts as a user of the AR scene: messages, taps, drags and pinches go in through a simulated
 * phone, and results are read from the display, the host calls, the scene's objects and the files
 * written. The fixture opens the dance scene over a recorded grey room, and each test then moves
 * time on by itself, frame by frame. Reading new_calls() also empties it, so a test reads it once
 * to drop earlier calls before it demands an exact list. The last test blends a watermark without
 * a scene.
 */
#include "avatar/character.h"
#include "platform/core/world.h"
#include "platform/device/device_camera.h"
#include "platform/input/gestures.h"
#include "platform/render/collider.h"
#include "platform/render/display.h"
#include "scenes/ar/character_controllers.h"
#include "scenes/ar/face_ar.h"
#include "scenes/ar/image_taker.h"
#include "scenes/ar/replay_cam.h"
#include "scenes/ar/scenario_grid.h"
#include "scenes/ar/scenario_player.h"
#include "scenes/ar/ui_root.h"
#include "support/host_test.h"
#include "support/near.h"
#include "support/portrait.h"
#include "support/probe.h"

namespace Zandory {
namespace {

using Characters::Character;
using testing::Contains;

/// The camera shows an empty grey room, so whatever has colour is the avatar.
class ArScene : public HostTest {
 protected:
  void SetUp() override {
    options.camera = path("room.y4m");
    write_clip(options.camera, {photograph({})});
    ASSERT_TRUE(open("Test AR Single"));
    phone->frames(3);
  }

  /// The text that the host is next called with.
  std::string answer(const std::string& function) {
    // A call that does not come yields a text of its own, because an empty text is a real answer:
    // a failed screenshot and a finished warm-up both send one.
    const std::optional<Host::Call> call = phone->wait(function);
    return call ? call->text(0) : "no answer";
  }

  void switch_to(const char* message) {
    phone->send("ScenarioPlayer", message);
    phone->frames(22);
  }

  static bool shows_avatar_over_room(const Image& picture) {
    // On a 360 by 640 picture this takes pixel (4, 320) for the room and (180, 396) for the
    // avatar. The room must be a middling grey, with red and blue almost equal, and the avatar
    // clearly more red than blue. The height is relative, so a frame of a smaller video can be
    // judged too.
    const Color room = picture.pixel(4, picture.size.height / 2);
    const Color face = picture.pixel(picture.size.width / 2, picture.size.height * 62 / 100);
    return room.g > 0.2f && room.g < 0.9f && std::abs(room.r - room.b) < 0.04f && face.r > face.b + 0.08f;
  }

  std::size_t videos() const {
    const std::filesystem::directory_iterator files(options.data / "persistent");
    return std::count_if(begin(files), end(files),
                         [](auto& file) { return file.path().string().find("recording") != std::string::npos; });
  }
};

TEST_F(ArScene, TheAvatarDancesAndAnyScenarioIsNamedToTheHost) {
  EXPECT_THAT(new_calls(), Contains("_orvelScenarioName(dance_disco)"));
  const Transform& hand = Character::user()->object().descendant("hand_l")->transform;
  const Vec3 before = hand.position();
  phone->frames(12);
  EXPECT_GT(glm::distance(before, hand.position()), 0.02f);

  AR::ScenarioPlayer::instance().Play("assets/scenario/dance_bounce");
  // The host gets the last part of the path without the digits of a time stamp:
  // gone_20200102030405 is reported as gone, while dance_bounce keeps its underscore.
  AR::ScenarioPlayer::instance().Play("assets/scenario/gone_20200102030405");
  phone->frames(2);
  EXPECT_THAT(new_calls(), ElementsAre("_orvelScenarioName(dance_bounce)", "_orvelScenarioName(gone)"));
  EXPECT_EQ(AR::CharacterController::instance().object().all_below<Scenario>().size(), 1);
  EXPECT_TRUE(Character::user());
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ArScene, SwitchingModesKeepsTheCameraTheAvatarAndTheCountOfObjects) {
  std::optional<int> count;
  for (int round = 0; round < 5; ++round) {
    for (const char* mode : {"UseFaceARNow", "UseARDanceNow"}) {
      switch_to(mode);
      if (round == 0) phone->frames(10);
      EXPECT_TRUE(shows_avatar_over_room(display().read())) << mode << round;
    }
    // In the first round count is empty and the number is compared with itself, which cannot fail.
    // From the second round on it is compared with the round before, so an object left behind by a
    // switch shows up.
    EXPECT_EQ(world().object_count(), count.value_or(world().object_count()));
    count = world().object_count();
  }
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(ArScene, FingersTurnAndScaleTheAvatarWithinTheLimitsOfEachMode) {
  const Host::Point middle{180, 320};
  const Transform& floor = AR::CharacterController::instance().transform();
  // The fingers keep their distance of 200 and turn by 20, so the avatar only rotates. It turns by
  // 50, two and a half times as far.
  phone->pinch(middle, 200, 200, 20);
  EXPECT_NEAR(floor.local_euler().y, 180 - 50, 3);
  // Closing from 340 to 20 asks for about 0.06 of the size, but the dance mode stops at 0.3.
  phone->pinch(middle, 340, 20);
  EXPECT_FLOAT_EQ(floor.local_scale.x, 0.3f);

  switch_to("UseFaceARNow");
  const Transform& root = world().find<FaceARCharactor>()->transform();
  phone->drag(middle, {240, 320});
  EXPECT_NEAR(Camera::main()->world_to_screen(root.position()).x, 240, 1);
  EXPECT_THAT(new_calls(), Contains("_orvelTapScreenAction()"));
  // The face mode has its own limits: a fivefold spread stops at 2, and closing from 340 to 10
  // stops at 0.1.
  phone->pinch(middle, 60, 300);
  EXPECT_FLOAT_EQ(root.local_scale.x, 2);
  phone->pinch(middle, 340, 10);
  EXPECT_FLOAT_EQ(root.local_scale.x, 0.1f);
}

TEST_F(ArScene, TheDrawerBlocksGesturesAndOnlyTheLastOfQuickPicksIsPlayed) {
  new_calls();
  phone->tap({32, 38});
  phone->pinch({180, 400}, 100, 200);
  EXPECT_EQ(AR::CharacterController::instance().transform().local_scale.x, 1);

  UI::AR::ScenarioGrid& grid = *world().find<UI::AR::ScenarioGrid>();
  grid.add_icons({"thumbnails/first", "thumbnails/second", "thumbnails/third"});
  const std::vector<Ref<Toggle>> toggles = grid.object().all_below<Toggle>();
  // The picks come ten frames apart. The first is played, the second is overtaken by the third and
  // is not named, and the third is named within the 13 frames that follow it.
  for (const Ref<Toggle>& toggle : toggles) {
    toggle->set_on(true);
    phone->frames(10);
  }
  phone->frames(3);
  toggles.back()->set_on(false);
  grid.Hide();
  EXPECT_THAT(new_calls(), ElementsAre("_hideRecordBtn()", "_orvelScenarioName(first)", "_orvelScenarioName(third)",
                                       "_orvelScenarioName(dance_disco)", "_showRecordBtn()"));
}

/// The column of switches at the right edge of the 360 by 640 screen, from the top.
Host::Point switch_at(int row) { return {328, 601.3f - 48 * static_cast<float>(row)}; }

TEST_F(ArScene, TheSwitchesReachTheScreenAndRecentreBringsTheFaceAvatarBack) {
  const UI::AR::UIRoot& screen = *world().find<UI::AR::UIRoot>();
  const Ref<Object> recentre = screen.object().descendant("Recentre");
  phone->tap(switch_at(0));
  EXPECT_TRUE(screen.mMute);
  phone->tap(switch_at(1));
  EXPECT_TRUE(logged("OnFlashlightValueChanged true"));
  for (const char* line : {"OnStartPlaying", "OnStopPlaying"}) {
    phone->tap(switch_at(2));
    EXPECT_TRUE(logged(line));
  }
  phone->tap(switch_at(0));
  EXPECT_FALSE(screen.mMute);
  EXPECT_FALSE(recentre->active());

  switch_to("UseFaceARNow");
  ASSERT_TRUE(recentre->active());
  const Transform& root = world().find<FaceARCharactor>()->transform();
  const Vec3 place = root.local_position, facing = root.forward();
  phone->drag({180, 320}, {340, 40});
  phone->pinch({300, 100}, 60, 200, 45);
  // Without these two checks, gestures that moved nothing would let the checks after Recentre
  // pass.
  ASSERT_GT(glm::distance(root.local_position, place), 0.5f);
  ASSERT_NE(root.local_scale.x, 1);
  phone->tap(switch_at(3));
  EXPECT_THAT(root.local_position, Near(place));
  EXPECT_EQ(root.local_scale, Vec3(1));
  EXPECT_THAT(root.forward(), Near(facing));
  switch_to("UseARDanceNow");
  EXPECT_FALSE(recentre->active());
}

TEST_F(ArScene, InTheScenesOfTwoRecentreStillTurnsTheAvatarToTheCamera) {
  // Set to the opposite first, so that the check after opening shows that opening the scene turns
  // it on.
  gestures().yields_to_ui = false;
  ASSERT_TRUE(open("AR Kudan Double"));
  EXPECT_TRUE(gestures().yields_to_ui);
  switch_to("UseFaceARNow");
  phone->pinch({180, 320}, 100, 160, 60);
  phone->tap(switch_at(3));
  EXPECT_LT(Character::user()->transform().forward().z, -0.99f);
}

TEST_F(ArScene, ASwitchOfModesClosesTheDrawerWithoutTellingTheHost) {
  const UI::AR::ScenarioGrid& grid = *world().find<UI::AR::ScenarioGrid>();
  phone->tap({32, 38});
  ASSERT_TRUE(AR::CharacterController::instance().blockInput);
  new_calls();
  switch_to("UseFaceARNow");
  EXPECT_FALSE(AR::CharacterController::instance().blockInput);
  EXPECT_TRUE(grid.showPanel->object().active());
  // Closing the drawer through Hide() tells the host to show the record button again; closing it
  // by a switch of modes must not.
  EXPECT_THAT(new_calls(), testing::Not(Contains("_showRecordBtn()")));
  switch_to("UseARDanceNow");
  phone->pinch({180, 400}, 100, 200);
  EXPECT_GT(AR::CharacterController::instance().transform().local_scale.x, 1);
}

TEST_F(ArScene, APlaneControllerMovesItsObjectOnlyOntoThePlane) {
  Object& plane = Object::create("Plane");
  plane.transform.local_position = {0, -1, 3};
  plane.add<BoxCollider>().size = {10, 0, 2};
  auto& controller = Object::create("Root").add<AR::VuforiaCharacterController>();
  controller.ARCamera = Camera::main();
  phone->frames(1);
  // High on the screen the tap misses the plane and the object stays at the origin. Low down it
  // hits, and the object drops to the plane's height of -1.
  phone->tap({120, 600});
  EXPECT_EQ(controller.transform().position(), Vec3(0));
  phone->tap({120, 20});
  EXPECT_NEAR(controller.transform().position().y, -1, 1e-3);
}

TEST_F(ArScene, AScreenshotHasTheScreensSizeAndTheWatermarkIfItIsOn) {
  for (const int off : {0, 1}) {
    phone->bridge.answer("_getBWaterMarkTurnOffNow", off);
    phone->send("PhotoTaker", "TakeScreenshot", "{}");
    const Image picture = decode_image(read_file(answer("_orvelTakePhotePath")));
    EXPECT_EQ(picture.size, (Size{360, 640}));
    // Two pixels of one row are compared: with the mark on, green at x = 262 is darker by at least
    // 0.1 than at the bare spot x = 200.
    EXPECT_EQ(picture.pixel(262, 32).g > picture.pixel(200, 32).g - 0.1f, off == 1);
  }
  const std::string unwritable = nlohmann::json{{"path", options.camera + "/below_a_file.png"}}.dump();
  for (const std::string& request : {std::string(), std::string("{"), unwritable}) {
    phone->send("PhotoTaker", "TakeScreenshot", request);
    // The empty path tells the host of the failure. Were the host not called at all, answer()
    // would give another text.
    EXPECT_EQ(answer("_orvelTakePhotePath"), "") << request;
  }
}

TEST_F(ArScene, ScreenshotsThatOverlapEachShowTheWatermarkLiftedOnce) {
  // 150 units are 50 pixels on this screen.
  const auto marked = [](const Image& picture, int y) {
    return picture.pixel(262, y).g < picture.pixel(200, y).g - 0.1f;
  };
  phone->bridge.answer("_getBWaterMarkTurnOffNow", 0);
  for (const int apart : {0, 1}) {
    for (const std::string name : {"first.png", "second.png"}) {
      phone->send("PhotoTaker", "TakeScreenshot", nlohmann::json{{"height", 150}, {"path", path(name)}}.dump());
      phone->frames(apart);
    }
    for (const std::string name : {"first.png", "second.png"}) {
      ASSERT_EQ(answer("_orvelTakePhotePath"), path(name));
      const Image picture = decode_image(read_file(path(name)));
      // Lifted once, the mark is at y = 82. At 32 it would not have been lifted, and at 132 it
      // would have been lifted twice.
      EXPECT_TRUE(!marked(picture, 32) && marked(picture, 32 + 50) && !marked(picture, 32 + 100)) << name << apart;
    }
  }
  phone->bridge.answer("_getBWaterMarkTurnOffNow", 1);
  phone->send("PhotoTaker", "TakeScreenshot", "{}");
  const Image after = decode_image(read_file(answer("_orvelTakePhotePath")));
  EXPECT_FALSE(marked(after, 32) || marked(after, 32 + 50));
  phone->bridge.answer("_getBWaterMarkTurnOffNow", 0);
  phone->send("PhotoTaker", "TakeScreenshot", "{}");
  EXPECT_TRUE(marked(decode_image(read_file(answer("_orvelTakePhotePath"))), 32)) << "back at its place";
}

TEST_F(ArScene, ThreeSecondsOfRecordingShowTheAvatar) {
  // The width comes down to 480 and the height by the same factor: 1920 * 480 / 1080 = 853.3, cut
  // to 853.
  EXPECT_EQ(ARReplayCam::video_size({1080, 1920}), (Size{480, 853}));
  phone->send("ARReplayCam", "StartRecording");
  phone->frames(180);
  EXPECT_THAT(new_calls(), Contains("_orvelReloadData()"));
  phone->send("ARReplayCam", "StopRecording");
  const std::string video = answer("_switchFlashLights");

  const nlohmann::json streams = streams_of(video);
  ASSERT_EQ(streams.size(), 2);
  EXPECT_EQ(streams[0]["codec_name"], "h264");
  EXPECT_EQ(streams[0]["r_frame_rate"], "24/1");
  EXPECT_EQ(streams[1]["codec_name"], "aac");
  for (const auto& stream : streams) EXPECT_NEAR(duration_of(stream), 3, 0.1);
  output_of("ffmpeg -v error -i '" + video + "' -frames:v 1 '" + path("frame.png") + "'");
  EXPECT_TRUE(shows_avatar_over_room(decode_image(read_file(path("frame.png")))));
}

TEST_F(ArScene, NoRecordingIsLostButOneThatIsDiscarded) {
  phone->send("ARReplayCam", "StartFristRecording");
  EXPECT_EQ(answer("_switchFlashLights"), "");
  EXPECT_EQ(videos(), 0);

  // The second start comes while the first recording still runs, and the scene is left while the
  // second does. Neither is stopped by a message, yet both must be reported and kept.
  for (int recording = 0; recording < 2; ++recording) {
    phone->send("ARReplayCam", "StartRecording");
    phone->frames(10);
  }
  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  EXPECT_THAT(new_calls(), Contains(testing::ContainsRegex(R"(_switchFlashLights\(.*\.mp4\))")).Times(2));
  EXPECT_EQ(videos(), 2);
}

TEST_F(ArScene, ARecordingThatBeginsDuringTheWarmUpIsKeptAndTheWarmUpIsNot) {
  for (const int frames_into_warm_up : {2, 10}) {
    SCOPED_TRACE(frames_into_warm_up);
    phone->send("ARReplayCam", "StartFristRecording");
    phone->frames(frames_into_warm_up);
    phone->send("ARReplayCam", "StartRecording");
    phone->frames(60);
    phone->send("ARReplayCam", "StopRecording");
    std::string video = answer("_switchFlashLights");
    // An empty first answer belongs to the warm-up; the path of the recording then comes with the
    // next call.
    if (video.empty()) video = answer("_switchFlashLights");
    ASSERT_TRUE(std::filesystem::exists(video));
    // The 60 frames after the start make one second; frames of the warm-up in the file would make
    // it longer.
    EXPECT_NEAR(duration_of(streams_of(video).at(0)), 1, 0.1);
  }
  ASSERT_TRUE(open("Home", "_loadSceneComplete"));
  EXPECT_EQ(videos(), 2);
}

TEST_F(ArScene, PicturesOfTheAvatarAreSquareAndOnlyThoseWrittenAreReported) {
  const auto portrait = make_template("Portrait", [](Object& root) {
    root.transform.local_position = {100, 0, 0};
    Object& eye = root.create_child("Camera");
    eye.transform.set_local({0, 0.9f, 2}, {0, 180, 0});
    eye.add<CameraRecorder>();
    root.add<GifScenario>().recordCamera = eye.add<Camera>();
  });
  ImageTaker& taker = ImageTaker::instance();
  taker.femaleTemplates = taker.maleTemplates = {portrait, portrait, portrait};
  // The first asks for 64 by 32 and comes out as 64 by 64. The second would lie below a.png, which
  // is a file by then, so it cannot be written. The third has a size of 0. Only the first is
  // reported.
  taker.tasks = {{64, 32, "a.png", "a"}, {64, 64, "a.png/b.png", "b"}, {0, 64, "c.png", "c"}};
  new_calls();
  taker.run(taker.StartTakingAvatar());
  phone->frames(80);

  EXPECT_THAT(new_calls(), Contains(HasSubstr("_orvelAvatatPath")).Times(1));
  EXPECT_TRUE(logged("Param has not been set"));
  const Image picture = decode_image(read_file(taker.saveFolder + "a.png"));
  EXPECT_EQ(picture.size, (Size{64, 64}));
  EXPECT_EQ(picture.pixel(0, 0).a, 0);
  EXPECT_EQ(picture.pixel(32, 32).a, 1);
}

TEST(Watermark, IsBlendedIntoTheCornerThatBothHave) {
  Image target({2, 2}, black);
  // The mark is wider than the target, so its third column falls away, and row 1 lies outside it.
  // Colour gives 1 * 0.6 + 0 * 0.4 = 0.6, and alpha is blended the same way: 0.6 * 0.6 + 1 * 0.4 =
  // 0.76.
  CommonUtils::Watermark::Combine(Image({3, 1}, {1, 1, 1, 0.6f}), target);
  EXPECT_THAT(target.pixel(1, 0), Near(Color(0.6f, 0.6f, 0.6f, 0.76f), 0.01f));
  EXPECT_EQ(target.pixel(1, 1), black);
}

}  // namespace
}  // namespace Zandory
