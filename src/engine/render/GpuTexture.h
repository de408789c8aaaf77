#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

using Texel = glm::vec<4, std::uint8_t>;

inline Texel ToTexel(const Color& color) { return {glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f}; }

// A smoothly sampled RGBA texture. Needs a current context.
class GpuTexture {
 public:
  GpuTexture(IVec2 size, const Texel* texels);  // null leaves it blank
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;
  ~GpuTexture();

  void Bind(int unit = 0) const;
  unsigned Name() const { return name_; }

 private:
  unsigned name_ = 0;
};

}  // namespace engine
