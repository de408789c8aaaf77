#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct DrawStats;

// Triangles whose vertices are each a run of Vec4, for a shader's attributes from 0 up.
struct Triangles {
  int attributes = 1;
  std::vector<Vec4> vertices;
  std::vector<std::uint32_t> indices;

  // Makes a convex polygon of the last vertices.
  void CloseFan(int corners);
  int Count() const { return static_cast<int>(indices.size() / 3); }
};

// Triangles on the graphics device. Needs a current context.
class GpuMesh {
 public:
  GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();

  void Fill(const Triangles& triangles);
  void Draw(DrawStats& stats) const;

  // Once for each run of `attributesEach` in `copies`, which become the attributes after the vertices' own.
  void DrawCopies(const std::vector<Vec4>& copies, int attributesEach, DrawStats& stats) const;

 private:
  unsigned layout_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
  unsigned copies_ = 0;
  int attributes_ = 0;
  int triangles_ = 0;
};

}  // namespace engine
