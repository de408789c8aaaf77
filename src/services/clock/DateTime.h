#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace services {

// A reading of a wall clock. It knows no zone, so every day is equally long.
struct DateTime {
  static constexpr double kSecondsPerDay = 24 * 60 * 60;

  double seconds = 0;  // since 1970-01-01 00:00

  // From the saved form, "2024-05-01 07:30:05"; nothing for any other text, or for a day or time that does not exist.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToString() const;

  DateTime Date() const;          // the same day at 00:00
  DateTime WholeSeconds() const;  // as it would read after saving
  double SecondsUntilMidnight() const { return Date().seconds + kSecondsPerDay - seconds; }

  // Seconds from a saved text to this time, both in whole seconds; never negative; nothing when it does not parse.
  std::optional<double> SecondsSince(std::string_view saved) const;

  DateTime operator+(double later) const { return {seconds + later}; }
  double operator-(const DateTime& earlier) const { return seconds - earlier.seconds; }
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace services
