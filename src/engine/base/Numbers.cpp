/*
 * Converts between numbers and text, rounding before fmt prints because fmt alone takes an exact
 * half to the even digit, 2.5 to 2.
 */
#include "engine/base/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

std::string FormatWhole(double value) {
  return fmt::format("{:.0f}", std::round(value) + 0.0);  // adding zero turns -0 into 0
}

std::string FormatTenths(double value) {
  // Multiplied as a float, 0.35f is 3.5 and rounds up, as the person who wrote 0.35 expects.
  const double tenths = std::round(static_cast<float>(value) * 10.0f);
  // 2.96 makes 30 tenths and shows as 3; 2.94 makes 29 and shows as 2.9.
  return std::fmod(tenths, 10) == 0 ? FormatWhole(tenths / 10) : fmt::format("{:.1f}", tenths / 10);
}

std::string FormatShortest(float value) { return fmt::format("{}", value); }

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // from_chars stops where the number ends, so "12px" is refused for its rest; it also reads "inf"
  // and "nan".
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or a double beyond the range of int is undefined, so both are dealt with first;
  // 3e9 gives 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace engine
