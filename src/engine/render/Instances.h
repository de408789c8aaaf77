#pragma once

#include <vector>

#include "engine/render/ModelData.h"
#include "engine/render/Visual.h"

namespace engine {

// Shows a model at rest at many places, in one draw call.
class Instances : public Visual {
 public:
  static void Describe(Schema<Instances>& schema);

  void Show(DrawList& list) const override;

  Asset<ModelData> model;
  std::vector<Mat4> matrices;  // in the world
};

}  // namespace engine
