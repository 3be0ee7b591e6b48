/*
 * Plays clips, tweens and spring chains frame by frame and compares poses with values worked out
 * by hand. A frame lasts 1/60 s, so 30 frames make the half second that the clip and the tweens
 * take. The clip tests note events together with the frame number, which pins down when each is
 * raised as well as their order. Positions are held by reference and therefore show the current
 * pose after each call of `frames()`.
 */
#include "platform/animation/animation.h"

#include "platform/animation/spring_bone.h"
#include "platform/animation/tween.h"
#include "platform/core/clock.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Zandory {
namespace {

struct Clips : EngineTest {
  Clips() {
    clip->name = "slide";
    clip->length = 0.5f;
    // No child is called "Nobody", so playback has to pass over this track and still move
    // "Slider".
    clip->tracks = {{"Nobody", Track::Property::scale, {0}, {2, 2, 2}},
                    {"Slider", Track::Property::position, {0, 0.5f}, {0, 0, 0, 30, 0, 0}}};
    // The events sit on the clip's two ends, where a pass could most easily miss or repeat them.
    clip->events = {{0, "start"}, {0.5f, "end"}};
    animation.clip = clip;
    animation.event_reached.connect(this, [&](const ClipEvent& event) {
      events.push_back(fmt::format("{} {}", engine_clock().frame(), event.name));
    });
  }

  std::shared_ptr<Clip> clip = std::make_shared<Clip>();
  Animation& animation = spawn<Animation>();
  const Vec3& position = animation.object().create_child("Slider").transform.local_position;
  std::vector<std::string> events;
};

TEST_F(Clips, PlayOnceToTheLastPoseAndAgainFromTheStart) {
  animation.play();
  // Ten frames are a third of the clip, and so a third of the way to 30.
  frames(10);
  EXPECT_NEAR(position.x, 10, 1e-3);
  frames(30);
  EXPECT_EQ(position.x, 30);
  EXPECT_FALSE(animation.playing());
  animation.play();
  frames();
  EXPECT_THAT(events, ElementsAre("1 start", "30 end", "41 start"));
}

TEST_F(Clips, LoopWithEachEventOnceAPass) {
  animation.add(clip).wrap = Wrap::loop;
  // At speed 2.5 a pass takes 0.2 s or 12 frames. Thirty frames are two and a half passes: three
  // starts, ends on frames 12 and 24, and a position halfway to 30.
  animation.current_state()->speed = 2.5f;
  animation.play();
  frames(30);
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& event) { return event.ends_with("start"); }), 3);
  EXPECT_THAT(events, testing::IsSupersetOf({"12 end", "24 end"}));
  EXPECT_NEAR(position.x, 15, 1e-2);
}

TEST_F(Clips, CanBeSteppedByHandAndReplacedFromAnEvent) {
  // At speed 0 the time moves only when the test sets it. The pose follows, at 60 units a second,
  // but no events are raised.
  animation.add(clip).speed = 0;
  animation.play();
  for (const float time : {0.5f, 0.25f}) {
    animation.current_state()->time = time;
    frames();
    EXPECT_EQ(position.x, time * 60);
  }
  EXPECT_THAT(events, IsEmpty());

  // One frame now covers 1.67 s, more than the whole clip, so both events fall due together. The
  // listener removes the clip during the first, and "end" must not follow.
  animation.add(clip).speed = 100;
  animation.play();
  animation.event_reached.connect(this, [&](const ClipEvent&) {
    animation.remove_clip("slide");
    animation.clip = clip = nullptr;
  });
  frames(2);
  EXPECT_THAT(events, ElementsAre("3 start"));
}

Routine there_and_back(Ref<Object> object) {
  while (true) {
    co_await move_to(object, {0, 10, 0}, 0.5f, Ease::in_out_sine);
    co_await move_to(object, {0, 0, 0}, 0.5f, Ease::linear);
  }
}

using Tweens = EngineTest;

TEST_F(Tweens, FollowOneAnotherEndExactlyAndStop) {
  Plain& owner = spawn<Plain>();
  const Vec3& position = owner.transform().local_position;
  const RunningRoutine sequence = owner.run(there_and_back(owner.object()));
  // The sine ease gives (1 - cos 60°) / 2 = 0.25 after a third of its time, hence 2.5. The linear
  // way back starts on frame 30 without losing a frame, so six frames later a fifth is done and 8
  // remains.
  for (const auto& [after, y] : {std::pair{10, 2.5f}, {20, 10.0f}, {6, 8.0f}, {24, 0.0f}, {15, 5.0f}}) {
    frames(after);
    EXPECT_NEAR(position.y, y, 1e-3);
  }
  sequence.stop();
  frames(5);
  EXPECT_NEAR(position.y, 5, 1e-3);
  // A move of no duration reaches its goal within `run`, before any frame passes.
  owner.run(move_to(owner.object(), {1, 2, 3}, 0));
  EXPECT_EQ(position, Vec3(1, 2, 3));
}

struct Springs : EngineTest {
  /// A chain of three links that hangs from a new root.
  static SpringBone& hang(float scale, Vec3 position) {
    Object& root = Object::create("Root");
    root.transform.set_local(position, Vec3(0), scale);
    Object& first = root.create_child("0");
    // Names count up from "0", and the loop ends once the joint "3" exists, three links of 0.15
    // below the first.
    for (Object* joint = &first; joint->name != "3";) {
      joint = &joint->create_child(std::to_string(std::stoi(joint->name) + 1));
      joint->transform.local_position = {0, -0.15f, 0};
    }
    return first.add<SpringBone>();
  }

  static Transform& root(SpringBone& chain) { return chain.object().parent()->transform; }
  static float bend(SpringBone& chain) { return angle_between(chain.transform().local_rotation, no_rotation); }
};

TEST_F(Springs, TrailAndSettleAlikeAtAnyScale) {
  SpringBone& small = hang(1, Vec3(0));
  // At 10000 neighbouring floats are about 0.001 apart. The step of 120 / 64 = 1.875 is exact even
  // there, so rounding does not disturb the comparison of the two chains.
  SpringBone& large = hang(120, Vec3(10000));
  frames();
  for (int frame = 0; frame < 5; ++frame) {
    root(small).local_position.x += 0.015625f;
    root(large).local_position.x += 120 * 0.015625f;
    frames();
  }
  EXPECT_LT(small.object().child("1")->transform.position().x, root(small).local_position.x - 0.01f);
  EXPECT_NEAR(bend(large), bend(small), 0.1f);
  frames(120);
  EXPECT_LT(bend(large), 0.1f);
}

TEST_F(Springs, TakeALeapWithoutAJoltAndRestWhenDisabled) {
  SpringBone& chain = hang(120, Vec3(10000));
  frames(2);
  // A jump this long counts as a change of place, not as motion, and must not swing the chain.
  root(chain).local_position = {0, 0, 500};
  frames(2);
  EXPECT_LT(bend(chain), 0.1f);

  // Half a unit at scale 120 is still motion, strong enough to press the bend against `limit`.
  root(chain).local_position.x += 60;
  frames();
  EXPECT_NEAR(bend(chain), chain.limit, 0.1f);
  chain.set_enabled(false);
  EXPECT_EQ(bend(chain), 0);
}

}  // namespace
}  // namespace Zandory
