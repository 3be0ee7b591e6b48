/*
 * Converts between calendar moments, Unix counts and text, and recognises the time stamp at the
 * end of a file name. Counts in seconds or milliseconds become a `DateTime` through one range
 * check.
 */
#include "framework/time_utils.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "platform/core/text.h"

namespace Zandory {

using namespace std::chrono;

DateTime now() { return floor<microseconds>(system_clock::now()); }

std::string local_time_text(DateTime time, const char* format) {
  const std::time_t unix_time = floor<std::chrono::seconds>(time).time_since_epoch().count();
  std::tm local{};
  localtime_r(&unix_time, &local);
  char text[64];
  // A result that does not fit into 64 bytes with its terminator has length 0, so the text comes
  // back empty.
  return {text, std::strftime(text, sizeof text, format, &local)};
}

namespace QFrame::TimeUtils {
namespace {

template <class Unit>
DateTime since_1970(std::int64_t count) {
  // Ten thousand years are about 3.2e17 microseconds, which 64 bits hold. A larger count could
  // overflow when it is turned into a `DateTime`.
  constexpr std::int64_t limit = duration_cast<Unit>(years(10'000)).count();
  if (count < -limit || count > limit) throw std::out_of_range("the time stamp is outside the calendar");
  return DateTime(Unit(count));
}

}  // namespace

std::int64_t ConvertDateTimeToInt(DateTime time) {
  return duration_cast<milliseconds>(time.time_since_epoch()).count();
}

std::string GetTimeStamp(DateTime time, int length) {
  return std::to_string(ConvertDateTimeToInt(time)).substr(0, length);
}

DateTime ConvertStringToDateTime(std::string_view timeStamp) {
  const std::optional<long> count = parse_number<long>(timeStamp);
  if (!count) throw std::invalid_argument("the time stamp is not a whole number");
  return since_1970<milliseconds>(*count);
}

DateTime GetDateTimeFrom1970Ticks(std::int64_t curSeconds) { return since_1970<std::chrono::seconds>(curSeconds); }

bool IsTime(std::int64_t time, double interval) {
  return abs(GetDateTimeFrom1970Ticks(time) - now()) < duration<double, minutes::period>(interval);
}

// Eight digits of a thirteen-digit count leave out the last five, so a text matches until the
// count next reaches a multiple of 100,000 ms, not for 100 seconds from when it was made.
bool IsTime(std::string_view time) { return time == GetTimeStamp(now(), 8); }

}  // namespace QFrame::TimeUtils

namespace CommonUtils::TimeStamp {

std::string GetTimeStampForFile() { return local_time_text(now(), "_%Y%m%d%H%M%S"); }

bool EndWithTimeStamp(std::string_view content) {
  if (content.size() < FILE_NAME_FORMAT.size()) return false;
  const std::string_view suffix = content.substr(content.size() - FILE_NAME_FORMAT.size());
  // Only the shape counts, not the date: "_99999999999999" passes too.
  return suffix.front() == '_' && std::ranges::all_of(suffix.substr(1), [](char c) { return c >= '0' && c <= '9'; });
}

std::string RemoveTimeStampSuffix(std::string_view content) {
  if (EndWithTimeStamp(content)) content.remove_suffix(FILE_NAME_FORMAT.size());
  return std::string(content);
}

}  // namespace CommonUtils::TimeStamp
}  // namespace Zandory
