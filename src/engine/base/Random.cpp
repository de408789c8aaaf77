/*
 * Scales draws from one advancing 64-bit state into floats, integers and points, so results depend
 * on the seed and on the order of the calls.
 */
#include "engine/base/Random.h"

namespace engine {

// SplitMix64.
std::uint64_t Generator::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

float Generator::Range(float min, float max) {
  // The top 24 bits fit a float exactly, so `unit` stays below 1.
  const float unit = static_cast<float>(Next() >> 40) * 0x1p-24f;
  return min + (max - min) * unit;
}

int Generator::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, as the span between two ints can overflow an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec3 Generator::InsideSphere(float radius) {
  while (true) {
    // Braces draw x, y and z in that order. A point outside the unit ball is thrown away, so the
    // number of draws varies.
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point * radius;
  }
}

}  // namespace engine
