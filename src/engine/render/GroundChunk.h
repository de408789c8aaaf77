#pragma once

#include <optional>

#include "engine/render/GpuTexture.h"

namespace engine {

class Ground;

// A square of a Ground, painted into textures. Needs a current context.
struct GroundChunk {
  static constexpr float kSide = 16;
  static constexpr int kTexels = 129;  // the outer ones lie on the edge, and so agree with the neighbour's

  GroundChunk(const Ground& ground, const Vec2& corner);

  std::optional<GpuTexture> colors;
  std::optional<GpuTexture> surfaces;  // how much paving, water, ice and lava; none where all is plain
};

}  // namespace engine
