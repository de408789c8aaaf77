/*
 * Computes the inherited matrices once, on the first frame, from a generator started with seed.
 */
#include "home/world/GPUInstancer.h"

namespace home {

namespace {

constexpr float kMostTiltDegrees = 7;
constexpr float kLeastScale = 0.75f;
constexpr float kMostScale = 1.25f;

}  // namespace

void GPUInstancer::OnFirstFrame() {
  Generator random(seed);
  const auto tilt = [&] { return random.Range(-kMostTiltDegrees, kMostTiltDegrees); };
  matrices.resize(count);
  for (Mat4& matrix : matrices) {
    const Vec3 position{random.Range(-range, range), 0, random.Range(-range, range)};
    // Braces evaluate left to right, which fixes the order of the draws; reordering them would
    // change the layout for a given seed.
    const Vec3 angles{tilt(), random.Range(0.0f, 360.0f), tilt()};
    matrix = Compose(position, FromAngles(angles), Vec3(random.Range(kLeastScale, kMostScale)));
  }
}

}  // namespace home
