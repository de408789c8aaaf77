/*
 * Gives the vampires their common parts: a flag that makes hits count for nothing, a wait that
 * chooses attacks only after the start event, and a strike that marks a spot and appears on it. A
 * strike takes its marker in Begin, uses it up at the teleport event and hands over to the next
 * state at the end event.
 */
#include "enemies/bosses/vampire/VampireBase.h"

#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kMarkerHeight = 0.2f;

}  // namespace

void VampireBase::Describe(Schema<VampireBase>& schema) {
  FIELDS(schema, isProtected);
  METHODS(schema, Teleport, TeleportEnd);
}

void VampireBase::TakeStats(const EnemyStat& stat) {
  StateDrivenBoss::TakeStats(stat);
  SetAttackRange(stat.AttackRange);
}

void VampireBase::Hit(float damage, bool crit) {
  if (!isProtected) StateDrivenBoss::Hit(damage, crit);
}

void VampireBase::WatchLivingPlayer() {
  if (Player::instance->currentHp > 0) TurnTowardPlayer();
}

void VampireWait::Enter() {
  owner.Animate("Idle");
  // gameStart is not cleared again, so a later return to this state goes straight on to the next
  // attack.
  if (gameStart) ChooseAttack();
}

void VampireWait::TriggerEvent(std::string_view eventname) {
  Log::Info("Start Boss {}", eventname);
  if (eventname != State_EventName::Vampire_Action_Start) return;
  Log::Info("Start Boss");
  gameStart = true;
  ChooseAttack();
}

void VampireStrike::Begin(const Vec3& where, float markerScale) {
  owner.anim->SetTrigger("BeginAttack1");
  spot_ = Flat(where);
  currentIndicator = &StrikeMarker::Show("Prefabs/Bullets/Vampire_Attack1_Indicator",
                                         spot_ + kUp * (Player::instance->Position().y + kMarkerHeight));
  currentIndicator->Owner().SetLocalScale(markerScale);
}

void VampireStrike::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::Vampire_Teleport) Appear();
  if (eventname == State_EventName::Vampire_Teleport_End) owner.ChangeState(next_);
}

void VampireStrike::Appear() {
  // The marker stands for a pending strike: without one, a teleport event neither hurts nor moves
  // anyone.
  if (!currentIndicator) return;
  if (currentIndicator->isPlayerIn) owner.HurtPlayer(Damage());
  // spot_ is flat, so he keeps his own height.
  owner.Owner().SetPosition(spot_ + kUp * owner.Position().y);
  PutAway(currentIndicator);
}

void VampireAimedStrike::Enter() {
  currentTimeTargetAttack = 0;
  attackDone = false;
}

void VampireAimedStrike::OnFrame() {
  owner.WatchLivingPlayer();
  currentTimeTargetAttack += Time::Delta();
  // The timer runs on past the second, and attackDone keeps Aim to one call for each Enter.
  if (attackDone || currentTimeTargetAttack <= timetargetAttack) return;
  attackDone = true;
  Aim();
}

}  // namespace combat
