/*
 * Runs the fight as a chase that ends in one of two attacks. The owner's AttackTime picks the
 * plain blow until three have ended, then the charge, whose end sets it back to zero. Clip events
 * end each wind-up and each attack. The charge borrows the agent's speed and stopping distance,
 * and its Exit gives both back.
 */
#include "enemies/bosses/zombie_king/ZombieKingStates.h"

#include "enemies/bosses/zombie_king/ZombieKing.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr int kBlowsBeforeCharge = 3;
constexpr float kChargeSpeedFactor = 2;
constexpr float kArrivedWithin = 0.1f;

}  // namespace

void ZombieKing_Idle::Enter() {
  Log::Info("Idle enter");
  owner.Animate("Idle");
}

void ZombieKing_MoveToPlayer::Enter() { owner.agent->stopped = false; }

void ZombieKing_MoveToPlayer::OnFrame() {
  if (!owner.Chase("Run")) return;
  if (owner.AttackTime < kBlowsBeforeCharge) {
    owner.ChangeState(owner.attack1_State);
  } else {
    owner.ChangeState(owner.attack2_State);
  }
}

// --- Blows ---

void ZombieKing_Attack1::Enter() {
  owner.agent->stopped = true;
  owner.anim->SetTrigger("Attack1");
  isCharging = true;
}

void ZombieKing_Attack1::Exit() { owner.agent->stopped = false; }

void ZombieKing_Attack1::OnFrame() {
  if (isCharging) owner.TurnTowardPlayer();
}

void ZombieKing_Attack1::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::ZombieKing_Attack1_AttackEnd) {
    owner.ChangeState(owner.movetoPlayer_State);
    // A blow is counted when its end event arrives, so one that is cut short does not bring the
    // charge nearer.
    ++owner.AttackTime;
  }
  if (eventname == State_EventName::ZombieKing_Attack1_EndCharging) isCharging = false;
}

// --- The charge ---

void ZombieKing_Attack2::Enter() {
  owner.anim->SetTrigger("Attack2");
  isCharging = true;
  attacked = false;
  target.reset();
  baseSpeed = owner.speed;
  // At zero he runs right up to the target instead of halting at his usual distance.
  stoppingDistance = std::exchange(owner.agent->stoppingDistance, 0);
}

void ZombieKing_Attack2::Exit() {
  owner.SetSpeed(baseSpeed);
  owner.agent->stoppingDistance = stoppingDistance;
}

void ZombieKing_Attack2::OnFrame() {
  // Set every frame, so he stands through the wind-up and is let go on the first frame after it.
  owner.agent->stopped = isCharging;
  isCharging ? owner.TurnTowardPlayer() : Run();
}

void ZombieKing_Attack2::Run() {
  // An empty target marks the first frame of the run. The destination is set just then, so a
  // player who moves on is not followed.
  if (!target) {
    target = Player::instance->Position();
    owner.agent->SetDestination(*target);
    owner.SetSpeed(baseSpeed * kChargeSpeedFactor);
  }
  if (attacked || !owner.IsNearEndOfWay(kArrivedWithin)) return;
  // Keeps the trigger from being set again on later frames, while he waits for the clip's end
  // event.
  attacked = true;
  owner.anim->SetTrigger("EndAttack2");
}

void ZombieKing_Attack2::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::ZombieKing_Attack2_AttackEnd) {
    owner.AttackTime = 0;
    owner.ChangeState(owner.movetoPlayer_State);
  }
  if (eventname == State_EventName::ZombieKing_Attack2_EndCharging) isCharging = false;
}

void ZombieKing_Death::Enter() { owner.Animate("Dead"); }

}  // namespace combat
