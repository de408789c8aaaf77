#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Log.h"

namespace core {

// Moves a number that came from outside, such as a saved one, to the nearest in `least`..`most`, with a warning.
// Returns whether it had to.
template <class Number>
bool MoveToNearestValid(Number& value, Number least, Number most, std::string_view what) {
  if (value >= least && value <= most) return false;
  const Number nearest = value > most ? most : least;
  engine::Log::Warning("{} is {}, outside {}..{}; using {}", what, value, least, most, nearest);
  value = nearest;
  return true;
}

}  // namespace core
