/*
 * Converts between the saved text of a date and time and a count of seconds, leaving the calendar
 * to std::chrono. Parse checks the shape first and the ranges afterwards, while ToString splits
 * the count into a day number and a second of that day. Rounding is by floor, so times before 1970
 * behave like later ones.
 */
#include "services/clock/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "core/Prelude.h"

namespace services {

namespace {

using namespace std::chrono;

constexpr std::string_view kShape = "0000-00-00 00:00:00";

bool FitsShape(char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; }

int NumberAt(std::string_view text, std::size_t at, std::size_t digits) {
  int number = 0;
  std::from_chars(text.data() + at, text.data() + at + digits, number);
  return number;
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The lengths must match too, so the fixed offsets below stay inside the text and point at
  // digits.
  if (!std::ranges::equal(text, kShape, FitsShape)) return std::nullopt;
  const year_month_day date = year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  const int hour = NumberAt(text, 11, 2);
  const int minute = NumberAt(text, 14, 2);
  const int second = NumberAt(text, 17, 2);
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const auto dayNumber = static_cast<double>(sys_days(date).time_since_epoch().count());
  // "1970-01-02 00:01:05" gives 1 * 86400 + 65 = 86465.
  return DateTime{dayNumber * kSecondsPerDay + (hour * 60 + minute) * 60 + second};
}

std::string DateTime::ToString() const {
  const year_month_day date{sys_days(days(std::lround(Date().seconds / kSecondsPerDay)))};
  const int second = static_cast<int>(WholeSeconds() - Date());
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), second / 3600, second / 60 % 60, second % 60);
}

// Truncation would put -1 on day 0; floor puts it on day -1, which starts at -86400.
DateTime DateTime::Date() const { return {std::floor(std::floor(seconds) / kSecondsPerDay) * kSecondsPerDay}; }

DateTime DateTime::WholeSeconds() const { return {std::floor(seconds)}; }

std::optional<double> DateTime::SecondsSince(std::string_view saved) const {
  const std::optional<DateTime> then = Parse(saved);
  if (!then) return std::nullopt;
  return std::max(WholeSeconds() - *then, 0.0);
}

}  // namespace services
