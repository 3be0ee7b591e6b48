/*
 * Checks the timers, which count engine time as frames pass, and the conversions between dates,
 * numeric stamps and file name suffixes.
 */
#include "framework/time_manager.h"
#include "framework/time_utils.h"
#include "support/engine_test.h"

namespace Zandory {
namespace {

using namespace QFrame;
using namespace CommonUtils;
using Time = EngineTest;

TEST_F(Time, TimersRepeatOrFireOnceAndMayRemoveEachOther) {
  TimeManager& timers = TimeManager::instance();
  int once = 0, repeated = 0, removed = 0;
  // Added before "victim" and due in the same frame, this task removes it before it can fire. A
  // failed removal would add 100 instead of 1.
  timers.AddTimeTask("once", 0.04f, false, {this, [&] { once += timers.RemoveTimeTask("victim") ? 1 : 100; }});
  timers.AddTimeTask("victim", 0.04f, true, {this, [&] { ++removed; }});
  const auto task = std::make_shared<TimeTask>("repeat", 0.04f, TimeTaskDelegate{this, [&] { ++repeated; }});
  timers.AddTimeTask(task);
  timers.AddTimeTask(task);
  // Twelve frames of 1/60 s make 0.2 s. A 0.04 s task comes due on each third frame, which gives 4
  // calls; adding the same task twice does not double them.
  frames(12);
  EXPECT_EQ(std::tuple(once, repeated, removed), std::tuple(1, 4, 0));
}

TEST_F(Time, StampsConvertBothWays) {
  const DateTime moment = TimeUtils::ConvertStringToDateTime("1500000000123");
  EXPECT_EQ(TimeUtils::GetTimeStamp(moment, 13), "1500000000123");
  EXPECT_EQ(TimeUtils::ConvertDateTimeToInt(TimeUtils::GetDateTimeFrom1970Ticks(2)), 2000);
  // The number still fits a signed 64-bit integer, so it is the range of dates that refuses it.
  EXPECT_THROW(TimeUtils::ConvertStringToDateTime("9000000000000000000"), std::out_of_range);
  const std::int64_t seconds_now = TimeUtils::ConvertDateTimeToInt(now()) / 1000;
  EXPECT_TRUE(TimeUtils::IsTime(seconds_now + 200, 5));
  EXPECT_FALSE(TimeUtils::IsTime(seconds_now - 400, 5));

  EXPECT_EQ(TimeStamp::RemoveTimeStampSuffix("dance" + TimeStamp::GetTimeStampForFile()), "dance");
  // A suffix is an underscore and 14 digits; each of these breaks that pattern in one place and
  // must come back unchanged.
  for (const char* plain : {"dance_2018010112000x", "dance-20180101120000", "20180101120000"}) {
    EXPECT_EQ(TimeStamp::RemoveTimeStampSuffix(plain), plain);
  }
}

}  // namespace
}  // namespace Zandory
