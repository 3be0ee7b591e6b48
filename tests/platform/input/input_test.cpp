/*
 * Reports raw touches and checks how they appear frame by frame, both as touches and as the single
 * pointer derived from them.
 */
#include "platform/input/input.h"

#include "support/engine_test.h"

namespace Zandory {
namespace {

using RawInput = EngineTest;

TEST_F(RawInput, SpreadsQuickTapsOverFramesAndCountsThem) {
  // All four reports arrive before one frame. Each needs a frame of its own, or a quick tap would
  // be lost.
  for (const bool down : {true, false, true, false}) input().report_touch(3, down, {100, 100});
  const std::pair<TouchPhase, int> expected[] = {
      {TouchPhase::began, 1}, {TouchPhase::ended, 1}, {TouchPhase::began, 2}, {TouchPhase::ended, 2}};
  for (const auto& [phase, taps] : expected) {
    frames();
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].phase, phase);
    EXPECT_EQ(input().touches()[0].tap_count, taps);
    EXPECT_EQ(input().pointer().released, phase == TouchPhase::ended);
  }
  // Half a second's pause ends the series, so the next tap counts as the first.
  frames(30);
  input().report_touch(3, true, {100, 100});
  frames();
  EXPECT_EQ(input().touches().at(0).tap_count, 1);
}

TEST_F(RawInput, ThePointerStaysWithTheFirstFinger) {
  input().report_touch(0, true, {10, 10});
  input().report_touch(1, true, {50, 50});
  frames();
  // The second finger is still down but does not take over; the pointer stays where the first was
  // lifted.
  input().report_touch(0, false, {12, 10});
  frames();
  EXPECT_TRUE(input().pointer().released);
  frames();
  EXPECT_FALSE(input().pointer().held);
  EXPECT_EQ(input().pointer().position, Vec2(12, 10));
}

}  // namespace
}  // namespace Zandory
