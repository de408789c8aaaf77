/*
 * Runs the fight as a loop: chase, swing, retreat, then either the chase again or a summons.
 * Frames drive the chase and the retreat's timer, while clip events end the swing and the summons.
 * Each retreat is counted in the owner's attacktime, which decides where the retreat leads and
 * goes back to zero on a summons or at death.
 */
#include "enemies/bosses/zombie_chieftain/ZombieChieftainStates.h"

#include "enemies/bosses/zombie_chieftain/ZombieChieftain.h"

namespace combat {

namespace {

constexpr int kRetreatsBeforeSummons = 3;
constexpr float kArrivedWithin = 0.1f;

}  // namespace

void ZombieChieftain_Idle::Enter() { owner.Animate("Idle"); }

void ZombieChieftain_Move::Enter() { owner.agent->stopped = false; }

void ZombieChieftain_Move::OnFrame() {
  if (owner.Chase("Move")) owner.ChangeState(owner.attack_State);
}

void ZombieChieftain_Attack::Enter() {
  owner.agent->stopped = true;
  owner.anim->SetTrigger("Attack");
  isCharging = true;
}

void ZombieChieftain_Attack::Exit() { owner.agent->stopped = false; }

void ZombieChieftain_Attack::OnFrame() {
  if (isCharging) owner.TurnTowardPlayer();
}

void ZombieChieftain_Attack::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::ZombieChieftain_AttackEnd) owner.ChangeState(owner.moveRandom_State);
  // From here the swing keeps its direction, since OnFrame turns him only while isCharging holds.
  if (eventname == State_EventName::ZombieChieftain_AttackStart) isCharging = false;
}

void ZombieChieftain_MoveRandom::Enter() {
  owner.agent->stopped = false;
  currentTime = 0;
  owner.MoveToRandomPosition();
  // Counting on entry means that the first two retreats read 1 and 2 when their time is up and
  // lead back to the chase, while the third reads 3 and leads to the summons.
  ++owner.attacktime;
}

void ZombieChieftain_MoveRandom::OnFrame() {
  currentTime += Time::Delta();
  owner.Animate(owner.IsNearEndOfWay(owner.agent->stoppingDistance + kArrivedWithin) ? "Idle" : "Move");
  if (currentTime <= maxTime) return;
  if (owner.attacktime < kRetreatsBeforeSummons) {
    owner.ChangeState(owner.move_State);
  } else {
    owner.ChangeState(owner.summon_State);
  }
}

void ZombieChieftain_Summon::Enter() {
  owner.agent->stopped = true;
  owner.anim->SetTrigger("Summon");
  owner.attacktime = 0;
}

void ZombieChieftain_Summon::Exit() { owner.agent->stopped = false; }

void ZombieChieftain_Summon::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::ZombieChieftain_Summon) owner.SummonEnemy();
  if (eventname == State_EventName::ZombieChieftain_End_Summon) owner.ChangeState(owner.move_State);
}

void ZombieChieftain_Die::Enter() {
  owner.attacktime = 0;
  owner.Animate("Dead");
  owner.DismissMinions();
}

}  // namespace combat
