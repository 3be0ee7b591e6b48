#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zandory {

/// A moment by the calendar, as opposed to engine time.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

DateTime now();
/// The moment in the device's time zone; `format` is as for `strftime`.
std::string local_time_text(DateTime time, const char* format);

namespace QFrame::TimeUtils {

/// Unix time in milliseconds.
std::int64_t ConvertDateTimeToInt(DateTime time);
/// The first `length` digits of that.
std::string GetTimeStamp(DateTime time, int length = 13);
/// From Unix time in milliseconds. Throws for a text that is not such a number.
DateTime ConvertStringToDateTime(std::string_view timeStamp);
DateTime GetDateTimeFrom1970Ticks(std::int64_t curSeconds);
/// Whether `time`, in Unix seconds, is less than `interval` minutes from now.
bool IsTime(std::int64_t time, double interval);
/// Whether `time` is the first eight digits of the time stamp now.
bool IsTime(std::string_view time);

}  // namespace QFrame::TimeUtils

/// The time at the end of a file's name.
namespace CommonUtils::TimeStamp {

inline constexpr std::string_view FILE_NAME_FORMAT = "_yyyyMMddHHmmss";

std::string GetTimeStampForFile();
bool EndWithTimeStamp(std::string_view content);
std::string RemoveTimeStampSuffix(std::string_view content);

}  // namespace CommonUtils::TimeStamp
}  // namespace Zandory
