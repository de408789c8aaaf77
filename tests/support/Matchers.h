/*
 * Compares vectors within a tolerance, the limit included, and prints them like "(1, 2, 3)" when a
 * check fails.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Math.h"

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

namespace glm {
// Stands in glm's namespace, where GoogleTest finds it by the argument's type.
template <int Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out) {
  for (int i = 0; i < Size; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
  *out << ")";
}
}  // namespace glm
