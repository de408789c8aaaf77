#pragma once

#include "engine/render/Visual.h"

namespace engine {

// A soft spot of added light. It lights nothing else: that takes a Light.
class Glow : public Visual {
 public:
  static void Describe(Schema<Glow>& schema);

  void Show(DrawList& list) const override;

  Color color = kWhite;
  float radius = 1;
  float pulse = 0;            // share of the radius
  float pulseSeconds = 1.2f;  // for one beat
  bool flat = false;          // lies on the ground below its object, in place of facing the camera
};

}  // namespace engine
