#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace Zandory {

/// A `fault` is something the integrator must hear of: it is passed on even while the log is switched off.
enum class Severity { info, warning, error, fault };

/// Where the engine's log goes. Main thread only.
struct EngineLog {
  std::function<void(Severity, std::string_view)> sink;
  bool enabled = true;
  /// Set by a developer who wants every line, whatever `enabled` says.
  bool verbose = false;
};

void write_log(Severity severity, fmt::string_view format, fmt::format_args args);

template <class... Args>
void log_info(fmt::format_string<Args...> format, Args&&... args) {
  write_log(Severity::info, format, fmt::make_format_args(args...));
}

template <class... Args>
void log_warning(fmt::format_string<Args...> format, Args&&... args) {
  write_log(Severity::warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void log_error(fmt::format_string<Args...> format, Args&&... args) {
  write_log(Severity::error, format, fmt::make_format_args(args...));
}

template <class... Args>
void log_fault(fmt::format_string<Args...> format, Args&&... args) {
  write_log(Severity::fault, format, fmt::make_format_args(args...));
}

/// Logs `failure` as a fault of `activity`.
void report_failure(std::string_view activity, std::exception_ptr failure) noexcept;

/// Runs `action`; an exception ends it, is logged as a fault of `activity`, and goes no further.
template <class Action>
void guarded(std::string_view activity, Action&& action) noexcept {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    report_failure(activity, std::current_exception());
  }
}

}  // namespace Zandory
