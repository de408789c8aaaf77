#pragma once

#include "enemies/ordinary/TintedEnemy.h"

// Sprints at the player, stops, and blows itself up. Its attack clip is the fuse.
class BombGolem : public TintedEnemy {
 public:
  static void Describe(Schema<BombGolem>& schema) { METHODS(schema, Explode); }
  void OnFrame() override;

  // Clip events.
  void MeleeAttack() override { SetCanMove(false); }
  void Explode();
};
