#pragma once

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace playtest {

// How many processes a tool may run side by side: WICKWARD_JOBS, which `./dev --jobs` sets, or else every core.
inline int JobCount() {
  const char* set = std::getenv("WICKWARD_JOBS");
  const std::string_view text = set ? set : "";
  int jobs = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (fault == std::errc() && end == text.data() + text.size() && jobs > 0) return jobs;
  return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

}  // namespace playtest
