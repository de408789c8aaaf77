#pragma once

#include "enemies/ordinary/RangedEnemy.h"

// Draws its bow where the player can see it, and looses one arrow.
class ArcherGoblin : public RangedEnemy {
 public:
  static void Describe(Schema<ArcherGoblin>& schema) { FIELDS(schema, Arrow, ChargingVFX); }
  void OnFrame() override;

  void Attack() override;
  void RangeAttack() override;

  Ref<Object> Arrow;
  Ref<Object> ChargingVFX;

 private:
  void ShowDraw(bool shown);
};
