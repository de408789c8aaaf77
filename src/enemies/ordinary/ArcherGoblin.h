#pragma once

#include "enemies/ordinary/ChargingEnemy.h"

namespace combat {

// Draws its bow where the player can see it, and looses one arrow.
class ArcherGoblin : public ChargingEnemy {
 public:
  static void Describe(Schema<ArcherGoblin>& schema) { FIELDS(schema, Arrow); }

  Ref<Object> Arrow;

 private:
  static constexpr float kArrowSpeed = 10;  // units a second

  void Release() override { Aim("Prefabs/Bullets/ArcherGoblin_Arrow", kArrowSpeed).Fire(); }

  void ShowCharge(bool shown) override {
    ChargingEnemy::ShowCharge(shown);
    Arrow->SetActive(shown);
  }
};

}  // namespace combat
