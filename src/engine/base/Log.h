#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

// `Exception` is for one that escaped a hook.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

// May be written from any thread.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Debug(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Info(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Info, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(text, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> text, Args&&... args) {
    Write(LogLevel::Error, fmt::format(text, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text);

  // Sends every line to `listener` in place of standard error; an empty listener undoes that.
  static void Redirect(Listener listener);

  // The least level that standard error shows.
  static void SetThreshold(LogLevel level);
};

}  // namespace engine
