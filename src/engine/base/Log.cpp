/*
 * Sends each log line either to the redirected listener or to a console logger built on first use,
 * with one mutex around both paths and their settings. The threshold belongs to the console, so a
 * listener gets lines of every level.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
Log::Listener redirected;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger.set_pattern("%T %^%l%$ %v");
    return logger;
  }();
  return console;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  // In the order of LogLevel, whose value is the index.
  constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                               spdlog::level::critical};
  return kLevels.at(static_cast<std::size_t>(level));
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  const std::scoped_lock lock(logMutex);
  if (redirected) {
    // Runs with the mutex held, so a listener must not call Log itself.
    redirected(level, text);
  } else {
    Console().log(ConsoleLevel(level), "{}", text);
  }
}

void Log::Redirect(Listener listener) {
  const std::scoped_lock lock(logMutex);
  redirected = std::move(listener);
}

void Log::SetThreshold(LogLevel level) {
  const std::scoped_lock lock(logMutex);
  Console().set_level(ConsoleLevel(level));
}

}  // namespace engine
