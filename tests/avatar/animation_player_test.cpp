/*
 * Plays scenarios on a character whose eyes are a separate animated object. The player picks a
 * body clip by the character's slot and an eye clip by the index of the eye shape, then reports
 * ends or single steps through callbacks. The fixture gives the eyes shape 1 and lets two frames
 * pass before each test.
 */
#include "avatar/animation/animation_player.h"

#include "avatar/character.h"
#include "parts.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using namespace Characters;

struct Player : EngineTest {
  Player() {
    eyes.UpdateFeature(eye_shape_of(1), nullptr);
    frames(2);
  }

  // Has to stay first: the members below are built in this order, and three of them attach to this
  // character's object.
  Character& character = spawn<Character>();
  Animation& body = character.object().add<Animation>();
  CharacterAnimationPlayer& player = character.object().add<CharacterAnimationPlayer>();
  EyeShapeUpdater& eyes = character.object().create_child("Eye shape").add<EyeShapeUpdater>();
  Scenario& scenario = spawn<Scenario>();
};

TEST_F(Player, PlaysTheEntryOfItsSlotAndTheEyeClipOfItsShape) {
  scenario.animations = {{nullptr, clip_of("left", 1), {clip_of("round", 1)}},
                         {nullptr, clip_of("right", 1), {clip_of("round", 1), clip_of("narrow", 1)}}};
  // Shape 1 takes the second eye clip of its entry. Slot 0 lists only "round", so the eyes keep
  // their own "blink"; slot 1 has "narrow" in that place. There is no entry for slot 2, which gets
  // the last one.
  const std::tuple<int, const char*, const char*> cases[] = {
      {0, "left", "blink"}, {1, "right", "narrow"}, {2, "right", "narrow"}};
  for (const auto& [slot, body_clip, eye_clip] : cases) {
    character.index = slot;
    player.Play(scenario);
    EXPECT_EQ(body.clip->name, body_clip) << slot;
    EXPECT_EQ(eyes.eyeShapeAnimation()->clip->name, eye_clip) << slot;
    // Clips do not pile up: each play leaves the body with just the current one.
    EXPECT_EQ(body.clips().size(), 1u);
  }
}

TEST_F(Player, StoppedEyesGoOnWithTheirOwnClipWhenAListHasNoneForThem) {
  player.Stop();
  // No list at all leaves the eyes stopped, whereas an empty list, below, starts their own clip
  // again.
  player.PlayEyeAnimation(std::nullopt);
  EXPECT_FALSE(eyes.eyeShapeAnimation()->playing());
  player.PlayEyeAnimation(CharacterAnimationPlayer::Clips());
  EXPECT_TRUE(eyes.eyeShapeAnimation()->playing());
}

TEST_F(Player, AnEndIsReportedOnceAPassEvenByALaterCallWithoutACallback) {
  player.defaultBreathAnim = make_template("Breath", [clip = clip_of("breath", 0.1f)](Object& root) {
    root.add<Scenario>().animations = {{nullptr, clip, {}}};
  });
  std::vector<std::string> ended;
  const CharacterAnimationPlayer::Ended note{this, [&](const std::string& clip) { ended.push_back(clip); }};
  // The last call passes no callback, yet its end is still reported to the one set before. Setting
  // the same callback twice does not double it: three plays give 1 + 1 + 1 reports, where added
  // listeners would give 1 + 2 + 2.
  for (const auto& callback : {note, note, CharacterAnimationPlayer::Ended()}) {
    player.PlayDefaultBreathAnim(callback);
    frames(10);
  }
  EXPECT_THAT(ended, ElementsAre("breath", "breath", "breath"));
}

TEST_F(Player, SteppingDeliversOneStepAFrameAndThenItsEnd) {
  // Each row gives the clip length, the number of steps and the time where the clip stands
  // afterwards. A clip of 2 seconds at 15 frames a second makes 30 steps and ends at 2, while the
  // plain variant stops a fifteenth earlier, at 29/15. A clip of length 0 has no steps and reports
  // only its end.
  const std::tuple<decltype(&CharacterAnimationPlayer::PlayFrameByFrame), float, int, float> cases[] = {
      {&CharacterAnimationPlayer::PlayFrameByFrame, 2, 20, 29 / 15.0f},
      {&CharacterAnimationPlayer::PlayFrameByFrameAllTo15FPS, 2, 30, 2},
      {&CharacterAnimationPlayer::PlayFrameByFrameFor15FPS, 2, 90, 2},
      {&CharacterAnimationPlayer::PlayFrameByFrameFor15FPSOneTime, 0, 0, 0},
  };
  for (const auto& [operation, length, steps, last_time] : cases) {
    scenario.animations = {{nullptr, clip_of("dance", length), {}}};
    std::vector<bool> reports, expected(steps, true);
    expected.push_back(false);
    const CharacterAnimationPlayer::OnUpdateFrame note{this, [&](bool more) { reports.push_back(more); }};
    std::invoke(operation, player, scenario, note, 60);
    // One frame for each step and one more for the closing false.
    frames(steps + 1);
    EXPECT_EQ(reports, expected);
    EXPECT_FLOAT_EQ(body.current_state()->time, last_time);
  }
}

}  // namespace
}  // namespace Zandory
