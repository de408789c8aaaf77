/*
 * Gives the bat's states their blows and its change of layer, while its clip events go to
 * whichever state is current.
 */
#include "enemies/bosses/bat_boss/BatBoss.h"

#include <bit>

#include "engine/physics/Physics.h"
#include "home/player/Player.h"

namespace combat {

void BatBoss::Describe(Schema<BatBoss>& schema) {
  FIELDS(schema, playerMask, flier, numberOfAttack1, numberOfAttack2, rangeAttack1, rangeAttack2, redTrail,
         lineIndicator);
  METHODS(schema, Attack1_StartCharging, Attack1_EndCharging, Attack1, Attack1_End);
}

void BatBoss::OnCreate() {
  StateDrivenBoss::OnCreate();
  groundLayer_ = Owner().layer;
  ChangeState(idle_State);
}

// The lowest set bit of the mask becomes the layer's index: a mask of 64 gives layer 6.
void BatBoss::FlyOverPlayer(bool over) { Owner().SetLayer(over ? std::countr_zero(flier.bits) : groundLayer_); }

void BatBoss::HitWhereItLands() {
  for (const Collider* found : Physics::OverlapSphere(Position(), rangeAttack1, playerMask)) {
    Log::Info("{}", found->Owner().name);
    // Returning at the first match keeps it to one blow, even if several of the player's colliders
    // are found.
    if (Player::Is(*found)) return Attack();
  }
}

void BatBoss::HitWhereItPasses() {
  // The centre lies one radius up, so the sphere rests on the bat's own position instead of
  // reaching below it.
  if (IsPlayerWithin(Position() + kUp * rangeAttack2, rangeAttack2, playerMask)) Attack();
}

}  // namespace combat
