#pragma once

#include "combat/traps/Trap.h"
#include "home/player/Player.h"

namespace combat {

// Hurts the player for as long as he stands in it while it is on; his own moment of safety spaces the hits.
class HurtingTrap : public Trap {
 public:
  static void Describe(Schema<HurtingTrap>& schema) { FIELDS(schema, damage); }

  void OnContactStay(Collider& other) override {
    if (isActive && Player::Is(other)) Player::instance->Hit(damage);
  }

  float damage = 0;
};

}  // namespace combat
