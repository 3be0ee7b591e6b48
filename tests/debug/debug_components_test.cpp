/*
 * Works the developer scenes and panels as a person would, by taps and keys, and checks the
 * avatar, the backdrop, the files and the log that result. Most tests start the engine with their
 * options set, enter a scene, act, step some frames and then look at the faults collected so far.
 * The debug scene has a fixture of its own; the other tests start the engine themselves, because
 * some need a camera clip or a smaller screen first.
 */
#include <nlohmann/json.hpp>

#include "assets/character_profile.h"
#include "debug/developer_test.h"
#include "debug/panels.h"
#include "debug/readouts.h"
#include "debug/test_buttons.h"
#include "phone/content.h"
#include "platform/device/device.h"
#include "platform/media/lip_sync.h"
#include "platform/render/renderer.h"
#include "scenes/greet/friend_greet_component.h"
#include "shell/home.h"
#include "support/portrait.h"
#include "tracking/multi_face/tovika_charactor.h"

namespace Zandory {
namespace {

class DebugScene : public DeveloperTest {
 protected:
  DebugScene() {
    // Options have to be set before start().
    options.verbose = true;
    start();
    enter("Debug", "_orvelShowCurrentSceneSuccess");
  }
};

TEST_F(DebugScene, EveryPartButtonSendsAChangeThatTheAvatarCanTake) {
  // Looks the object up anew at each call, so it also holds when a change replaces the hair
  // object.
  const auto hair = [] { return Object::find("hair")->get<Renderer>()->mesh(); };
  const auto first_hair = hair();
  tap("ChangeHair");
  EXPECT_NE(hair(), first_hair);
  for (const UTCharacter::PartButton& part : UTCharacter::part_buttons()) {
    // Pressed directly and not through a tap, which lets the loop go through the whole table of
    // buttons.
    world().find<UTCharacter>()->press(part);
    phone->frames(2);
    EXPECT_TRUE(logged(fmt::format("{{'type': {}, 'name': '{}', path: '", part.type, part.name)));
    // Taking the list and leaving an empty one ties each fault to the button that caused it.
    EXPECT_THAT(std::exchange(faults, {}), IsEmpty()) << part.button;
  }
  EXPECT_TRUE(logged("gg => HSB(0.392, 0.271, 0.188) HSB(0.33,0.300,0.111)"));

  // Three taps show that the view alternates and comes back to the first.
  for (const char* view : {"Feature", "Suit", "Feature"}) {
    tap("ChangeView");
    EXPECT_EQ(Home::instance().myhomePlayAnimTag, view);
  }
}

TEST_F(DebugScene, ShowsTheRenderedPoseAndTheFrameRate) {
  tap("OnTestRender");
  // The picture arrives some frames after the tap. The loop stops as soon as it is there and gives
  // up after 200 frames.
  for (int frame = 0; frame < 200 && !world().find<UTQuibRenderTest>()->renderImg->texture; ++frame) phone->frames(1);
  ASSERT_TRUE(world().find<UTQuibRenderTest>()->renderImg->texture);
  EXPECT_EQ(world().find<UTQuibRenderTest>()->renderImg->panel().size, Vec2(512));
  EXPECT_TRUE(is_file(device().folders.persistent + "/2.png"));
  EXPECT_THAT(text_of(read_file(device().folders.persistent + "/renderJson.json")), HasSubstr("\"renderWidth\": 0"));
  EXPECT_TRUE(shows("60 FPS") && shows("60.0"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(DebugScene, EachEffectReplacesTheLastAndCTakesItOff) {
  // One point of the screen stands for the whole backdrop.
  const auto backdrop = [] { return display().read().pixel(180, 600); };
  const Color plain = backdrop();
  for (const char key : {'h', 'g', 'f'}) {
    const Color before = backdrop();
    press(key);
    // Compared with the plain colour and with the effect before it, so a key that changes nothing
    // fails.
    EXPECT_TRUE(backdrop() != plain && backdrop() != before) << key;
  }
  press('c');
  EXPECT_EQ(backdrop(), plain);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(DebugScene, EachTuningInputSetsItsOwnValueAndTakesOnlyNumbers) {
  const Ref<UI::UIDebug> tuning = world().find<UI::UIDebug>();
  const auto type_into = [&](const char* input, std::string_view text) {
    tap(input);
    // Six erasures clear an old value of up to six characters before the new one is typed.
    for (int erased = 0; erased < 6; ++erased) press('\b');
    for (const char key : text) press(key);
    press('\r');
  };
  // Naming std::pair in the first row settles the element type for the braced rows after it.
  for (const auto& [input, text] : {std::pair("Far", "50"),
                                    {"Near", "0.5"},
                                    {"Offset", "3"},
                                    {"Scale x", "2"},
                                    {"Scale y", "-3"},
                                    {"Scale z", "0.25"}}) {
    type_into(input, text);
  }
  const Transform& bg = tuning->bg->transform;
  EXPECT_EQ(tuning->arCamera->far_clip, 50);
  EXPECT_EQ(tuning->arCamera->near_clip, 0.5f);
  // Only the depth follows "Offset"; x and y stay at zero.
  EXPECT_EQ(bg.local_position, Vec3(0, 0, 3));
  EXPECT_EQ(bg.local_scale, Vec3(2, -3, 0.25f));

  const Color backdrop = display().read().pixel(180, 600);
  // The letters include f and g, which switch effects when no input has the focus. The text is no
  // number, so the scale keeps its -3 and exactly one fault is reported.
  type_into("Scale y", "xfg");
  EXPECT_EQ(bg.local_scale, Vec3(2, -3, 0.25f));
  EXPECT_EQ(display().read().pixel(180, 600), backdrop) << "the effects' keys were typed, not pressed";
  EXPECT_THAT(faults, ElementsAre(HasSubstr("not a number")));
}

TEST_F(DebugScene, TheLogPanelHasItsWidgetsAndTakesABugsNumber) {
  // The panel logs this text for a widget it cannot find, so this must come before anything else
  // can hide the cause.
  EXPECT_FALSE(logged("is missing"));
  tap("Bug No.");
  for (const char key : {'4', '2', '\r'}) press(key);
  EXPECT_EQ(world().find<CommonUtils::LogPanel>()->bugNo->label->text, "42");
}

TEST_F(DeveloperTest, InTheFaceAvatarSceneADigitPosesTheHead) {
  options.camera = path("camera.y4m");
  // Thirty equal frames of one face, written before start() so that the camera finds them.
  write_clip(options.camera, std::vector<cv::Mat>(30, photograph({Sitter{}})));
  start();
  ASSERT_TRUE(open("Face Avatar", "_orvelCameraFrontNow"));
  phone->frames(30);
  Object& avatars = world().find<TovikaCharactor>()->object();
  // Without this check, a prop that was there from the beginning would pass for the work of the
  // key.
  EXPECT_FALSE(avatars.descendant("prop"));
  press('2');
  EXPECT_TRUE(avatars.descendant("prop")) << "the pose's prop, at the first head";
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(DeveloperTest, InTheGreetingSceneRPlaysTheGreetingAgain) {
  options.width = 90;
  options.height = 160;
  start();
  const std::string greetings = Host::content_folder() / "greetings";
  // An array with a single greeting, put in place before the scene opens and can ask for it.
  phone->bridge.answer("_orvelGetFriendGreetJson", nlohmann::json{{"friendGreetItemLst",
                                                                   {{{"id", "hello"},
                                                                     {"animPath", greetings + "/hello_female"},
                                                                     {"audioPath", greetings + "/hello_female.wav"}}}}}
                                                       .dump());
  ASSERT_TRUE(open("FriendGreet"));
  ASSERT_TRUE(phone->wait("_orvelGreetPlayFinish", 30));
  phone->frames(2);
  const LipSync& voice = *Object::find("Character")->get<LipSync>();
  // The voice has to be silent first, or the check after the key could be hearing the first
  // greeting.
  ASSERT_FALSE(voice.playing());
  press('r');
  phone->frames(20);
  EXPECT_TRUE(voice.playing());
}

TEST_F(DeveloperTest, TheFeatureDebuggerTakesTheAvatarThroughBothPages) {
  start();
  auto& debugger = Object::create("Debugger").add<UI::Setup::FeatureItemDebugger>();
  debugger.sex = Sex::male;
  // Each page serves as its own anchor, so the avatar hangs under the page that is shown and is
  // hidden along with it.
  debugger.featureSelection = debugger.featureSelectionAnchor = Object::create("Features");
  debugger.clothesSelection = debugger.clothesSelectionAnchor = Object::create("Clothes");
  debugger.clothesSelection->set_active(false);
  phone->frames(1);
  // Names the page by the avatar's parent. An inactive parent gives "hidden", which catches an
  // avatar moved to a page that was not switched on.
  const auto page = [] {
    const Ref<Object> anchor = Characters::Character::user()->object().parent();
    return anchor->active() ? anchor->name : "hidden";
  };

  debugger.OnOK();
  EXPECT_EQ(page(), "Clothes");
  debugger.OnBack();
  EXPECT_EQ(page(), "Features");
  debugger.OnOK();
  // The first OK only turns the page. The profile is written by OK on the clothes page, which then
  // asks the host to go back.
  EXPECT_FALSE(is_file(CharacterProfile::file_path()));
  debugger.OnOK();
  EXPECT_TRUE(is_file(CharacterProfile::file_path()));
  EXPECT_EQ(CharacterProfile::instance().sex, Sex::male);
  EXPECT_EQ(phone->bridge.calls.back().function, "_wantToBack");
}

TEST_F(DeveloperTest, TheSystemReportHasItsSixLines) {
  start();
  // The whole report has to match: at least one processor, memory with two decimals, and a shader
  // level of 3 with some minor number.
  EXPECT_THAT(std::string(text_of(CommonUtils::SystemInfoCollector::GetInfo())),
              testing::MatchesRegex("OS : .+\nDevice : .+\nCPU : .*MHz x [1-9][0-9]*\nMEMORY : [0-9]+\\.[0-9]{2}GB\n"
                                    "GPU : .+MB\nGraphics API : OpenGL ES .+, Shader Level : 3\\.[0-9]+\n"));
}

}  // namespace
}  // namespace Zandory
