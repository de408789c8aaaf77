#pragma once

#include "combat/map/GroundBox.h"

namespace combat {

// Where the hunter starts. The battle begins when he first leaves it.
class SafeZone : public Component, public GroundBox {
 public:
  static void Describe(Schema<SafeZone>& schema);
  void OnCreate() override;
  void OnContactExit(Collider& other) override;

  Ref<BoxCollider> Safezone;
};

}  // namespace combat
