#pragma once

#include <optional>
#include <string>
#include <string_view>

// Number texts, always with a point, whatever the locale.
namespace engine {

// No decimals; halves round away from zero.
std::string FormatWhole(double value);

// At most one decimal.
std::string FormatTenths(double value);

// The shortest text that reads back as the same float.
std::string FormatShortest(float value);

// The finite number that the whole of `text` spells, if it does.
std::optional<double> ParseNumber(std::string_view text);

// `value` without its fraction, held within the range of an int; 0 for what is not a number.
int TruncateToInt(double value);

}  // namespace engine
