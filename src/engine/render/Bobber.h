#pragma once

#include "engine/content/Schema.h"

namespace engine {

// Floats its object up and down about wherever else it is put.
class Bobber : public Component {
 public:
  static void Describe(Schema<Bobber>& schema);

  void OnFrame() override;

  float height = 0.15f;  // each way
  float seconds = 1.6f;  // for one rise and fall

 private:
  float phase_ = 0;  // turns
  float lift_ = 0;
};

}  // namespace engine
