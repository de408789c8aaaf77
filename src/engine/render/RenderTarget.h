#pragma once

#include "engine/render/GpuTexture.h"

namespace engine {

// A texture to draw into, with a depth buffer. Needs a current context.
class RenderTarget {
 public:
  // With more than 0 `samples` edges are smooth, and the texture is filled by Resolve.
  RenderTarget(IVec2 size, int samples);
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  void Bind() const;
  void Resolve() const;  // leaves the texture bound for reading pixels

  IVec2 Size() const { return size_; }
  unsigned Texture() const { return texture_.Name(); }

 private:
  IVec2 size_;
  GpuTexture texture_;
  unsigned depth_ = 0;
  unsigned samples_ = 0;
  unsigned textureFrame_ = 0;
  unsigned samplesFrame_ = 0;
};

}  // namespace engine
