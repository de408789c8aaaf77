#pragma once

#include <optional>
#include <vector>

#include "engine/render/GpuTexture.h"
#include "engine/render/GroundRegion.h"

namespace engine {

// What a Ground is painted from: a copy of its fields, so that chunks can be painted on other threads.
struct GroundLook {
  std::vector<Color> colors;
  float blotchSize = 5;
  std::vector<GroundRegion> areas;
  std::vector<GroundRegion> patches;
  std::vector<GroundRegion> paths;
};

// A square of a Ground, painted into textures.
struct GroundChunk {
  static constexpr float kSide = 16;
  static constexpr int kTexels = 129;  // the outer ones lie on the edge, and so agree with the neighbour's

  struct Texels {
    std::vector<Texel> colors;
    std::vector<Texel> surfaces;  // empty where all is plain
  };

  // The square whose lowest corner is there; on any thread.
  static Texels PaintSquare(const GroundLook& look, const Vec2& corner);

  explicit GroundChunk(const Texels& texels);  // needs a current context

  std::optional<GpuTexture> colors;
  std::optional<GpuTexture> surfaces;  // how much paving, water, ice and lava; none where all is plain
};

}  // namespace engine
