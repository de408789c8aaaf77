/*
 * Hashes integer cells into repeatable values, with no stored table, and blends the four cells
 * around a point.
 */
#include "engine/render/Noise.h"

#include <cstdint>

namespace engine {

float CellNoise(int x, int y, int seed) {
  std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9e3779b1U + static_cast<std::uint32_t>(y) * 0x6c8e9cf5U +
                       static_cast<std::uint32_t>(seed) * 0x3d4d51cbU;
  bits = (bits ^ bits >> 15) * 0x2c9277b5U;
  bits = (bits ^ bits >> 13) * 0x5f356495U;
  // 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

float SmoothNoise(const Vec2& point, int seed) {
  // Floor, not truncation, so that -0.25 lies 0.75 into cell -1.
  const IVec2 cell = glm::floor(point);
  const Vec2 within = point - Vec2(cell);
  const Vec2 blend = within * within * (3.0f - 2.0f * within);
  const auto row = [&](int y) { return glm::mix(CellNoise(cell.x, y, seed), CellNoise(cell.x + 1, y, seed), blend.x); };
  return glm::mix(row(cell.y), row(cell.y + 1), blend.y);
}

}  // namespace engine
