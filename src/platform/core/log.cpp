/*
 * Passes log lines to the sink, formatting a line only when it is wanted and a sink is set.
 */
#include "platform/core/log.h"

#include "platform/core/global.h"

namespace Zandory {

void write_log(Severity severity, fmt::string_view format, fmt::format_args args) {
  const EngineLog& log = global<EngineLog>();
  const bool wanted = log.enabled || log.verbose || severity == Severity::fault;
  if (wanted && log.sink) log.sink(severity, fmt::vformat(format, args));
}

void report_failure(std::string_view activity, std::exception_ptr failure) noexcept {
  try {
    // What an exception_ptr holds can be read only by throwing it again and catching it by type.
    std::rethrow_exception(std::move(failure));
  } catch (const std::exception& error) {
    log_fault("{} failed: {}", activity, error.what());
  } catch (...) {
    log_fault("{} failed", activity);
  }
}

}  // namespace Zandory
