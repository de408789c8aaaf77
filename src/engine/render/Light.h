#pragma once

#include "engine/render/Visual.h"

namespace engine {

// A pool of light around its object. Only the few nearest the camera's focus count.
class Light : public Visual {
 public:
  static void Describe(Schema<Light>& schema);

  void Show(DrawList& list) const override;

  Color color{1, 0.72f, 0.36f, 1};
  float intensity = 1;
  float range = 8;    // where it has fallen to nothing
  float flicker = 0;  // share of the intensity, 0..1
};

}  // namespace engine
