#include "enemies/ordinary/bat/BatStates.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/ordinary/bat/Bat.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kDashFactor = 10;  // times its wandering speed
constexpr float kAimTurnRate = 8;  // share of the way, a second

}  // namespace

// --- Moving ---

void Bat_Moving::Enter() {
  owner.MoveToRandomPosition();
  owner.agent->speed = owner.attackMoveSpeed;
}

void Bat_Moving::OnFrame() {
  if (!owner.agent->IsOnMesh()) return;
  if (owner.HasArrived()) owner.MoveToRandomPosition();
  owner.anim->Play("Move");
  if (Stage().State == CombatSceneState::Safezone) return;

  currentTimeAttack += Time::Delta();
  if (currentTimeAttack <= timeAttackCD || !owner.NoticesPlayer()) return;
  owner.player = &Player::instance->Owner();
  owner.ChangeState(owner.bat_Attack);
  currentTimeAttack = 0;
}

// --- Attack ---

void Bat_Attack::Enter() {
  owner.anim->SetTrigger("Charge");
  time = 0;
  isCharging = true;
  owner.agent->speed = owner.attackMoveSpeed * kDashFactor;
}

// A charge may end without its dash, and must not leave the bat hanging in the air.
void Bat_Attack::Exit() { owner.agent->stopped = false; }

void Bat_Attack::OnFrame() {
  time += Time::Delta();
  if (isCharging && time > chargeTime) BeginDash();

  owner.agent->stopped = isCharging;
  if (isCharging) {
    TurnToward(owner.Owner(), owner.player->Position(), kAimTurnRate);
  } else {
    Dash();
  }
  if (owner.HasArrived()) owner.ChangeState(owner.bat_Moving);
}

void Bat_Attack::BeginDash() {
  isCharging = false;
  owner.anim->Play("Attack");
  owner.agent->SetDestination(owner.player->Position());
}

void Bat_Attack::Dash() {
  owner.Owner().LookAt(owner.Position() + Flat(owner.agent->Destination() - owner.Position()));
  if (IsPlayerWithin(owner.Position(), owner.attackRange, owner.playerMask)) Player::instance->Hit(owner.attack);
}

// --- Die ---

void Bat_Die::Enter() {
  owner.agent->stopped = true;  // or the body would fly on, away from its drops
  owner.DeadAnim();
}

}  // namespace combat
