#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/base/Log.h"

namespace playtest {

// Collects the log and the analytics events for as long as it lives. Either may come from any thread.
class LogCatcher {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  struct Event {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
  };

  LogCatcher() {
    engine::Log::Redirect([this](engine::LogLevel level, std::string_view text) {
      const std::scoped_lock lock(mutex_);
      lines_.push_back({level, std::string(text)});
      if (level >= engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }
  LogCatcher(const LogCatcher&) = delete;
  LogCatcher& operator=(const LogCatcher&) = delete;
  ~LogCatcher() { engine::Log::Redirect({}); }

  void Add(Event event) {
    const std::scoped_lock lock(mutex_);
    events_.push_back(std::move(event));
  }

  // Each gives what has come since it was last asked.
  std::vector<Line> TakeLines() { return Take(lines_); }
  std::vector<Event> TakeEvents() { return Take(events_); }
  std::vector<std::string> TakeErrors() { return Take(errors_); }  // errors and exceptions

 private:
  template <class T>
  std::vector<T> Take(std::vector<T>& list) {
    const std::scoped_lock lock(mutex_);
    return std::exchange(list, {});
  }

  std::mutex mutex_;
  std::vector<Line> lines_;
  std::vector<Event> events_;
  std::vector<std::string> errors_;
};

}  // namespace playtest
