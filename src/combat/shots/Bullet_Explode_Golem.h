#pragma once

#include "core/Prelude.h"

namespace combat {

// A blast that hurts the player once, just after it is activated, if he is within its radius.
class Bullet_Explode_Golem : public Component {
 public:
  static void Describe(Schema<Bullet_Explode_Golem>& schema) { FIELDS(schema, layer, damage, radius); }
  void OnEnable() override;

  void SetDamage(float blastDamage, float blastRadius) {
    damage = blastDamage;
    radius = blastRadius;
  }

  LayerMask layer;
  float damage = 0;
  float radius = 0;
};

}  // namespace combat
