/*
 * Plays a friend's greetings on an avatar and checks what the host is told about them. A test
 * hands the scene its list through a bridge answer, opens it, then steps frames, taps and sends
 * native messages. It reads the outcome from the calls to the host, the avatar's current clip and
 * voice, and the collected faults. The bridge answer has to be set before the scene opens, and
 * reading the calls empties them, so each check sees only what came since the last one.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "avatar/animation/animation_player.h"
#include "phone/content.h"
#include "platform/core/text.h"
#include "scenes/greet/friend_greet_component.h"
#include "support/host_test.h"
#include "support/sounds.h"

namespace Zandory {
namespace {

using nlohmann::json;

std::string stock(const std::string& name) { return Host::content_folder() / "greetings" / name; }

json greeting(const std::string& id, const std::string& bundle, const std::string& voice) {
  return {{"id", id}, {"animPath", bundle}, {"audioPath", voice}};
}

// The id is the bare name, and both files are the stock female ones: "hello" gives hello_female
// and hello_female.wav.
json greeting(const std::string& name) { return greeting(name, stock(name + "_female"), stock(name + "_female.wav")); }

class FriendGreetTest : public HostTest {
 protected:
  // The middle of the 90 by 160 screen that the constructor sets.
  static constexpr Host::Point on_avatar{45, 80};

  FriendGreetTest() {
    options.width = 90;
    options.height = 160;
    start();
  }

  // Going through Home first makes the greeting scene load anew, so a test may call this
  // repeatedly in a loop.
  void open_with_text(const std::string& list) {
    ASSERT_TRUE(open("Home", "_loadSceneComplete"));
    phone->bridge.answer("_orvelGetFriendGreetJson", list);
    // Drops what Home and an earlier round left behind, so that later checks see only this
    // opening.
    faults.clear();
    new_calls();
    ASSERT_TRUE(open("FriendGreet"));
    Camera::main()->mask = LayerMask::of();  // Greetings last seconds, and drawing would be most of the work.
  }

  // Taking array_t rather than json keeps a braced list of one greeting an array of one.
  void open_with(json::array_t list) { open_with_text(json{{"friendGreetItemLst", std::move(list)}}.dump()); }
  void send(const char* operation) { phone->send("FriendGreetComponent", operation); }

  /// "Next(id)" and "Finish(id)" since this was last asked.
  std::vector<std::string> reports() {
    constexpr std::string_view prefix = "_orvelGreetPlay";
    std::vector<std::string> found;
    // Calls without the prefix are dropped here too, and a later new_calls() will not return them.
    for (const std::string& call : new_calls()) {
      if (call.starts_with(prefix)) found.push_back(call.substr(prefix.size()));
    }
    return found;
  }

  /// Sooner than a person could.
  void quick_tap() {
    for (const int down : {1, 0}) {
      zandory_touch(0, down, on_avatar.x, on_avatar.y);
      phone->frame();
    }
  }

  // Stops at the first frame in which the voice plays, after at most 60, so a test can count
  // frames from the start of the sound.
  void wait_for_voice() {
    for (int i = 0; i < 60 && !voice().playing(); ++i) phone->frame();
    ASSERT_TRUE(voice().playing());
  }

  static Object& avatar() { return *Object::find("Character"); }
  static Animation& body() { return *avatar().get<Animation>(); }
  static LipSync& voice() { return *avatar().get<LipSync>(); }
  static bool notice_shown() { return static_cast<bool>(Object::find("NoGreetView")); }

  static float jaw() {
    const Ref<SkinnedRenderer> head = avatar().descendant("head_mesh")->get<SkinnedRenderer>();
    return head->weight(*head->mesh()->find_shape("jaw_open"));
  }
};

TEST_F(FriendGreetTest, TapsLeadThroughTheListAndEachFinishIsReportedOnce) {
  open_with({greeting("hello"), greeting("love")});
  std::vector<std::string> calls = new_calls();
  // What remains is compared in full and in order, so an extra call with this prefix would fail
  // the test.
  std::erase_if(calls, [](const std::string& call) { return !call.starts_with("_orvel"); });
  EXPECT_THAT(calls,
              ElementsAre("_orvelGetFriendJsonPath()", "_orvelGetFriendGreetJson()", HasSubstr("PlayNext(hello)"),
                          HasSubstr("CharacterFinish(FriendGreet)"), HasSubstr("ShowCurrentSceneSuccess")));
  EXPECT_FALSE(Object::find("LoadingView"));

  // Neither counts as a tap on the avatar: the first lands beside it at x = 3, the second moves 6
  // pixels before it lifts.
  phone->tap({3, 80});
  phone->drag(on_avatar, {45, 86});
  EXPECT_THAT(reports(), IsEmpty());
  ASSERT_TRUE(phone->wait("_orvelGreetPlayFinish"));
  phone->frames(2);
  EXPECT_EQ(body().clip->name, "breath");
  send("NativeReplayGreet");
  wait_for_voice();
  // Long enough for the replay to end as well. The first run's finish is still unread, so a single
  // entry below shows that the replay reported none.
  phone->frames(260);
  EXPECT_THAT(reports(), ElementsAre("Finish(hello)"));

  phone->tap(on_avatar);
  EXPECT_THAT(reports(), ElementsAre("Next(love)"));
  EXPECT_FALSE(notice_shown());
  // A tap during the last greeting finishes it and then reports a next one without an id.
  phone->tap(on_avatar);
  EXPECT_THAT(reports(), ElementsAre("Finish(love)", "Next()"));
  phone->frames(10);
  EXPECT_TRUE(notice_shown());
  EXPECT_FALSE(Object::find("love_prop"));
  EXPECT_EQ(body().clip->name, "no_message");

  phone->tap(on_avatar);
  send("NativeReplayGreet");
  // The clip's length is in seconds and a frame is a sixtieth of one: 2 seconds would give 120
  // frames, plus 10 to spare.
  phone->frames(static_cast<int>(body().clip->length * 60) + 10);
  EXPECT_THAT(reports(), ElementsAre("Next()"));
  EXPECT_EQ(body().clip->name, "breath");
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FriendGreetTest, BodyEffectAndVoiceBeginTogetherAndTheMouthFollowsOverTheClip) {
  // Only the middle half second sounds, which is frames 30 to 60 of the clip.
  const std::string beep = write("beep.wav", wav_of(*clip_of({{0.5, 0}, {0.5, 800}, {0.5, 0}})));
  open_with({greeting("party", stock("party_female"), beep)});
  wait_for_voice();
  constexpr float one_frame = 1.0f / 60;
  EXPECT_NEAR(avatar().get<AudioSource>()->time(), one_frame, 1e-4);
  EXPECT_FLOAT_EQ(body().current_state()->time, one_frame);
  EXPECT_FLOAT_EQ(Object::find("party_prop")->get<Animation>()->current_state()->time, one_frame);

  // Frame 1 has passed in wait_for_voice(). The mouth must be open in frames 32 to 59 and shut
  // before 30 and from 62 on, which leaves two frames of slack at each change.
  for (int frame = 2; frame < 100; ++frame) {
    phone->frame();
    EXPECT_TRUE(frame < 32 || frame >= 60 || jaw() > 25) << frame;
    EXPECT_TRUE((frame >= 30 && frame < 62) || jaw() < 10) << frame;
  }
}

TEST_F(FriendGreetTest, LoadsAreDroppedWithTheGreetingOrTheAvatar) {
  // Each delay interrupts the loading at another point, from before its first frame to five frames
  // in.
  for (int delay = 0; delay < 6; ++delay) {
    SCOPED_TRACE(delay);
    // The second greeting has no sound of its own, so a voice heard later could only be the first
    // one's, loaded too late.
    open_with({greeting("love"), greeting("mute", stock("hello_female"), "")});
    phone->frames(delay);
    quick_tap();
    phone->frames(20);
    EXPECT_FALSE(voice().playing());
    EXPECT_EQ(body().clip->name, "hello_female");

    open_with({greeting("love")});
    phone->frames(delay);
    // The exit takes the avatar away, and the two messages after it must neither bring it back nor
    // cause a fault.
    for (const char* operation : {"NativeExitFriendGreetScene", "NativeReplayGreet", "NativeSendGreetFinish"}) {
      send(operation);
    }
    phone->frames(20);
    EXPECT_FALSE(Object::find("Character"));
    EXPECT_FALSE(Object::find("love_prop"));
    EXPECT_THAT(faults, IsEmpty());
  }
}

TEST_F(FriendGreetTest, AGreetingThatCannotBeLoadedLeavesTheAvatarStillAndTheTapsWorking) {
  const std::string bundle = stock("love_female"), sound = stock("love_female.wav");
  // The first four cases spoil the bundle and keep a good sound, the last four the reverse, so the
  // good half must not play alone.
  const std::pair<json, const char*> cases[] = {
      {greeting("bad", "", sound), "animPath is null"},
      {greeting("bad", "x", sound), "load bundle is error"},
      {greeting("bad", write("junk_female", "junk"), sound), "load bundle is error"},
      {greeting("bad", stock("love_prop"), sound), "the script PlayGreeting is null"},
      {greeting("bad", bundle, ""), "LoadGreetAudio param is error"},
      {greeting("bad", bundle, write("wav/voice.mp3", "")), "Extension is wav"},
      {greeting("bad", bundle, path("gone.wav")), "gone.wav"},
      {greeting("bad", bundle, write("junk.wav", "junk")), "load audio error"},
  };
  for (const auto& [item, complaint] : cases) {
    SCOPED_TRACE(item.dump());
    open_with({item, greeting("hello")});
    phone->frames(15);
    EXPECT_THAT(faults, testing::Contains(HasSubstr(complaint)));
    EXPECT_FALSE(body().playing() || voice().playing() || Object::find("love_prop"));
    quick_tap();
    wait_for_voice();
    EXPECT_THAT(reports(), ElementsAre("Next(bad)", "Finish(bad)", "Next(hello)"));
  }
}

TEST_F(FriendGreetTest, WithoutAListTheFirstTapFindsNoGreetingLeft) {
  for (const char* list : {"", "{", "{}", "null", R"({"friendGreetItemLst": 3})", R"({"friendGreetItemLst": []})"}) {
    SCOPED_TRACE(list);
    open_with_text(list);
    // Of these lists only the last contains "[]": an empty list is no fault, while a missing or
    // malformed one is.
    EXPECT_EQ(faults.empty(), contains(list, "[]"));
    quick_tap();
    EXPECT_THAT(reports(), ElementsAre("Next()"));
    EXPECT_TRUE(notice_shown());
  }
}

TEST_F(FriendGreetTest, NullEntriesAndRepeatedIdsArePassedThrough) {
  // A null takes a turn without a report. Opening lands on the first null, tap 1 gives
  // Next(hello), tap 2 Finish(hello), tap 3 Next(hello) and tap 4 Next(), as the repeated id is
  // not finished twice.
  open_with({nullptr, greeting("hello"), nullptr, greeting("hello")});
  for (int i = 0; i < 4; ++i) phone->tap(on_avatar);
  EXPECT_THAT(reports(), ElementsAre("Next(hello)", "Finish(hello)", "Next(hello)", "Next()"));
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FriendGreetTest, TheHostsOwnGreetingsPlayUntilTheyAreAnsweredOrClosed) {
  // No list is answered here, so the scene plays what the host supplies by default.
  ASSERT_TRUE(open("FriendGreet"));
  wait_for_voice();
  send("NativeSendGreetFinish");
  EXPECT_EQ(body().clip->name, "received_message");
  phone->frames(static_cast<int>(body().clip->length * 60) + 2);
  EXPECT_EQ(body().clip->name, "breath");

  send("NativeReplayGreet");
  phone->frames(20);
  EXPECT_TRUE(voice().playing());
  const Vec2 button = Object::find("BtnClose")->get<Panel>()->center_on_screen();
  phone->tap({button.x, button.y});
  EXPECT_TRUE(phone->wait("_orvelExitFriendGreetScene", 0));
  EXPECT_FALSE(voice().playing());
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(FriendGreetTest, WithoutAnAvatarTheRingsGoOnTurning) {
  phone->bridge.answer("_orvelGetFriendJsonPath", "");
  ASSERT_TRUE(open("FriendGreet", "_orvelGetFriendJsonPath"));
  send("NativeReplayGreet");
  phone->frames(75);
  // The rings turn in opposite directions: 270 degrees is the same as minus 90.
  EXPECT_NEAR(Object::find("ImgOut")->transform.local_euler().z, 90, 0.1);
  EXPECT_NEAR(Object::find("ImgInner")->transform.local_euler().z, 270, 0.1);
  EXPECT_THAT(faults, ElementsAre(HasSubstr("InitCharacter parame error")));
}

}  // namespace
}  // namespace Zandory
