#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

// A seeded generator that gives the same numbers on every machine. What is only seen (sparks, scattered grass) keeps
// one of its own, so that it cannot change the game.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state_(seed) {}

  float Range(float min, float max);
  int Range(int min, int maxExclusive);  // `min` when the range is empty
  Vec3 InsideSphere(float radius);

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The generator behind every draw that the game depends on.
class Random {
 public:
  static void Seed(std::uint64_t seed) { generator_ = Generator(seed); }
  static float Range(float min, float max) { return generator_.Range(min, max); }
  static int Range(int min, int maxExclusive) { return generator_.Range(min, maxExclusive); }
  static Vec3 InsideSphere(float radius) { return generator_.InsideSphere(radius); }

 private:
  static inline Generator generator_{0};
};

}  // namespace engine
