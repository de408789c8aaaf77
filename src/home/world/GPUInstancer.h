#pragma once

#include "core/Prelude.h"
#include "engine/render/Instances.h"

namespace home {

// Strews its model over the ground around the world's origin, each copy a little askew.
class GPUInstancer : public Instances {
 public:
  static void Describe(Schema<GPUInstancer>& schema) { FIELDS(schema, range, count, seed); }
  void OnFirstFrame() override;

  int range = 0;  // half the side of the square
  int count = 0;
  int seed = 1;
};

}  // namespace home
