#pragma once

#include "enemies/ordinary/RangedEnemy.h"

namespace combat {

// A shooter that shows its shot gathering, from the start of the attack to the release.
class ChargingEnemy : public RangedEnemy {
 public:
  static void Describe(Schema<ChargingEnemy>& schema) { FIELDS(schema, ChargingVFX); }

  void OnFrame() override {
    RangedEnemy::OnFrame();
    if (!isAttack || isDead()) ShowCharge(false);  // an attack that was cut short has no release
  }

  void Attack() override {
    RangedEnemy::Attack();
    ShowCharge(true);
  }

  void RangeAttack() override {
    ShowCharge(false);
    Release();
  }

  Ref<Object> ChargingVFX;

 protected:
  virtual void ShowCharge(bool shown) { ChargingVFX->SetActive(shown); }
  virtual void Release() = 0;
};

}  // namespace combat
