#pragma once

#include "enemies/ordinary/TintedEnemy.h"
#include "engine/render/Marker.h"

namespace combat {

// Sprints at the player, stops, and blows itself up. Its attack clip is the fuse.
class BombGolem : public TintedEnemy {
 public:
  static void Describe(Schema<BombGolem>& schema) {
    FIELDS(schema, warning);
    METHODS(schema, Explode);
  }
  void OnFrame() override;
  void Attack() override;

  // Clip events.
  void MeleeAttack() override { SetCanMove(false); }
  void Explode();

  Ref<Marker> warning;  // the blast's reach, shown on the ground while the fuse burns
};

}  // namespace combat
