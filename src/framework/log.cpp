/*
 * Turns levelled messages into lines for the engine's log through a back end that can be swapped.
 * The header's level functions format the text first, then pass it to the writer, which looks up
 * the installed back end on each call.
 */
#include "framework/log.h"

#include <fmt/args.h>

#include <stdexcept>

#include "framework/time_utils.h"
#include "platform/core/global.h"
#include "platform/core/log.h"

namespace Zandory::QFrame {
namespace {

struct Installed {
  std::shared_ptr<Log::ILogHelper> s_LogHelper = std::make_shared<LogHelper>();
};

std::string head() {
  const DateTime time = now();
  // The remainder is padded to three digits, so 7 shows as 007.
  return fmt::format("[{} {:03}] ", local_time_text(time, "%Y-%m-%d %H:%M:%S"),
                     TimeUtils::ConvertDateTimeToInt(time) % 1000);
}

}  // namespace

void Log::SetLogHelper(std::shared_ptr<ILogHelper> logHelper) {
  global<Installed>().s_LogHelper = std::move(logHelper);
}

std::string Log::text(std::string_view format, const std::vector<std::string>& arguments) {
  // The number of arguments is known only at run time, hence the dynamic store. They are all
  // texts, so a numeric specifier such as {:d} makes vformat throw.
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& argument : arguments) store.push_back(argument);
  return fmt::vformat(format, store);
}

void Log::write(LogLevel level, const std::string& message) {
  const std::shared_ptr<ILogHelper> helper = global<Installed>().s_LogHelper;
  if (!helper) throw std::runtime_error("Log helper is invalid.");
  helper->Log(level, message);
}

void LogHelper::Log(LogLevel level, const std::string& message) {
  switch (level) {
    case LogLevel::Debug:
    // The message goes in as an argument, not as the format, so braces in it are printed as they
    // are.
    case LogLevel::Info: return log_info("{}{}", head(), message);
    case LogLevel::Warning: return log_warning("{}{}", head(), message);
    case LogLevel::Error: return log_error("{}", message);
    // Fatal lands here, as does any value outside the enumeration.
    default: throw std::runtime_error(message);
  }
}

}  // namespace Zandory::QFrame
