#pragma once

#include "engine/base/Math.h"

namespace engine {

// 0..1, always the same for the same cell.
float CellNoise(int x, int y, int seed);

// 0..1, changing smoothly, about once a unit.
float SmoothNoise(const Vec2& point, int seed);

}  // namespace engine
