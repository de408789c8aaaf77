#pragma once

#include "combat/traps/HurtingTrap.h"
#include "engine/physics/Collider.h"

namespace combat {

// A flame that sweeps out from the +X end of its object's unit box, and back. The object's scale gives its size.
class FireTrap : public HurtingTrap {
 public:
  static void Describe(Schema<FireTrap>& schema) { FIELDS(schema, fireDuration, flame); }
  void OnCreate() override;

  float fireDuration = 0;  // seconds of a sweep
  Ref<Object> flame;       // drawn out along its X together with the box

 private:
  void Switch() override;
  void SetReach(float reach);  // 0..1

  Ref<BoxCollider> boxCollider;
  Tween sweep_;
};

}  // namespace combat
