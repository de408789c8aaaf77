/*
 * Closes a loop of two states: the wait hands over to the strike while the player lives, and the
 * strike lands ahead of the player with a fixed damage.
 */
#include "enemies/bosses/vampire/Vampire_Tutorial.h"

#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kAheadOfPlayer = 7;
constexpr float kMarkerScale = 4;
constexpr float kDeadlyDamage = 10'000'000;

}  // namespace

void Vampire_Idle_Tutorial::ChooseAttack() {
  if (!Player::instance->isDead) owner.ChangeState(strike_);
}

void Vampire_Attack1_Tutorial::Aim() { Begin(Player::instance->Position() + kForward * kAheadOfPlayer, kMarkerScale); }

float Vampire_Attack1_Tutorial::Damage() const { return kDeadlyDamage; }

void Vampire_Tutorial::OnCreate() {
  VampireBase::OnCreate();
  ChangeState(idle_State);
}

}  // namespace combat
