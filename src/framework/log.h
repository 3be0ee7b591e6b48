#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zandory::QFrame {

enum class LogLevel : std::int32_t { Debug, Info, Warning, Error, Fatal };

/// Levelled logging through a replaceable back end. Each level takes one message of any printable type, a format such
/// as "{0} of {1}" with its arguments, or a format with a vector of texts.
class Log {
 public:
  class ILogHelper {
   public:
    virtual ~ILogHelper() = default;
    virtual void Log(LogLevel level, const std::string& message) = 0;
  };

  /// With a null back end every later call throws.
  static void SetLogHelper(std::shared_ptr<ILogHelper> logHelper);

  static void Debug(const auto&... message) { write(LogLevel::Debug, text(message...)); }
  static void Info(const auto&... message) { write(LogLevel::Info, text(message...)); }
  static void Warning(const auto&... message) { write(LogLevel::Warning, text(message...)); }
  static void Error(const auto&... message) { write(LogLevel::Error, text(message...)); }
  static void Fatal(const auto&... message) { write(LogLevel::Fatal, text(message...)); }

 private:
  static std::string text(const auto& message) { return fmt::format("{}", message); }
  static std::string text(std::string_view format, const std::vector<std::string>& arguments);

  template <class First, class... Rest>
  static std::string text(std::string_view format, const First& first, const Rest&... rest) {
    return fmt::format(fmt::runtime(format), first, rest...);
  }

  static void write(LogLevel level, const std::string& message);
};

/// The default back end: the engine's log, with the time in front of all but errors. A `Fatal` message is thrown.
class LogHelper final : public Log::ILogHelper {
 public:
  void Log(LogLevel level, const std::string& message) override;
};

}  // namespace Zandory::QFrame
