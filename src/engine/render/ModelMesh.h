#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ModelData.h"

namespace engine {

// A model's shapes as one flat-shaded mesh, at rest and in the model's own space.
struct ModelMesh {
  static constexpr int kAttributes = 3;  // position and joint; normal; colour and glow

  explicit ModelMesh(const ModelData& model);

  const GpuMesh& OnDevice() const;  // needs a current context

  Triangles triangles{.attributes = kAttributes};
  Bounds bounds;
  std::vector<Bounds> jointBounds;  // of each joint's own shapes, in its own space
  std::vector<Mat4> intoJoint;      // from the model at rest
  bool jointed = false;             // whether any shape is on a joint

 private:
  void AddShape(const ModelShape& shape, int joint, const Mat4& placement);

  mutable std::optional<GpuMesh> device_;
};

}  // namespace engine
