/*
 * Puts the golem into its inactive state at the start, takes its attack range from the stats, and
 * dissolves a hand's mesh when a clip event asks for it.
 */
#include "enemies/bosses/golem_boss/GolemBoss.h"

#include "enemies/Dissolve.h"

namespace combat {

namespace {

// In meshRenderer.
constexpr std::size_t kRightHand = 1;
constexpr std::size_t kLeftHand = 2;

constexpr float kHandDissolveSeconds = 1;

}  // namespace

void GolemBoss::Describe(Schema<GolemBoss>& schema) {
  FIELDS(schema, rightHand, leftHand, firePoint);
  METHODS(schema, ActiveEnd, Attack1_Charging_End, Prepare_To_Shoot, Stop_Shooting, DropRightHand, DropLeftHand);
}

void GolemBoss::OnCreate() {
  StateDrivenBoss::OnCreate();
  // It stays there until FightPlayer changes to active_State, whose clip event starts the slams.
  ChangeState(inactive_State);
}

void GolemBoss::TakeStats(const EnemyStat& stat) {
  StateDrivenBoss::TakeStats(stat);
  SetAttackRange(stat.AttackRange);
}

void GolemBoss::DropRightHand() { Dissolve(this, *meshRenderer.at(kRightHand), kHandDissolveSeconds); }

void GolemBoss::DropLeftHand() { Dissolve(this, *meshRenderer.at(kLeftHand), kHandDissolveSeconds); }

}  // namespace combat
