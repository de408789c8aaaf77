#pragma once

#include "combat/shots/Bullet_Enemy.h"
#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// A kind that shoots, and keeps the player in its sights for as long as the attack lasts.
class RangedEnemy : public TintedEnemy {
 public:
  static void Describe(Schema<RangedEnemy>& schema) { FIELDS(schema, firePoint); }

  void DoAttack() override {
    if (!ReadyToFight()) return;
    if (TakeAttackTurn()) Attack();
    if (isAttack) Owner().LookAt(player->Position());
  }

  Ref<Object> firePoint;

 protected:
  Volley Aim(std::string_view shotTemplate, float shotSpeed) const {
    return {shotTemplate, firePoint->Position(), Owner().Forward(), shotSpeed, attack};
  }
};

}  // namespace combat
