/*
 * Drives the golem's fight as a round that repeats: eight slams, two sweeps of fire, a rest of
 * three seconds, and the slams again. Both attacks wait in isCharging until a clip event releases
 * their OnFrame. A slam is then tracked frame by frame, brought down by a tween and settled in
 * that tween's callback, while the sweeps are counted salvo by salvo and end at another clip
 * event.
 */
#include "enemies/bosses/golem_boss/GolemBossStates.h"

#include "combat/shots/Bullet_Enemy.h"
#include "enemies/bosses/golem_boss/GolemBoss.h"
#include "home/player/Player.h"

namespace combat {

namespace {

// Heights of a hand: above the player while it follows him and when it has landed, and above the golem between rounds.
constexpr float kHoverHeight = 15;
constexpr float kLandedHeight = 3.5f;
constexpr float kParkedHeight = 40;

constexpr float kTrackingShare = 0.1f;  // of the way, a frame
constexpr float kMarkerHeight = 0.5f;

constexpr int kDegreesBetweenSalvos = 9;
constexpr float kBallsInSalvo = 3;
constexpr float kDegreesBetweenBalls = 30;
constexpr float kBallSpeed = 15;

}  // namespace

void GolemBoss_Inactive::Enter() { owner.anim->Play("Inactive"); }

void GolemBoss_Active::Enter() { owner.Animate("Active"); }

void GolemBoss_Active::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::GolemBoss_ActiveEnd) owner.ChangeState(owner.attack1_State);
}

void GolemBoss_Idle::Enter() {
  owner.Animate("Idle");
  currentTiming = 0;
}

void GolemBoss_Idle::OnFrame() {
  currentTiming += Time::Delta();
  if (currentTiming > timeChangeToAttack) owner.ChangeState(owner.attack1_State);
}

// --- Slams ---

void GolemBoss_Attack1::Enter() {
  numberOfAttack = 0;
  currentTimeTracking = 0;
  isCharging = true;
  owner.Animate("Attack1");
}

void GolemBoss_Attack1::Exit() {
  // Cancelled before the marker is put away, because the tween's callback reads that marker and
  // the tween would go on moving a hand that is being parked.
  slam.Cancel();
  PutAway(currentIndicator);
  for (Object* hand : {owner.rightHand, owner.leftHand}) hand->SetPosition(owner.Position() + kUp * kParkedHeight);
}

void GolemBoss_Attack1::TriggerEvent(std::string_view eventname) {
  if (eventname != State_EventName::GolemBoss_Charging_End) return;
  isCharging = false;
  const Vec3 player = Player::instance->Position();
  // The nearer hand begins, and the left one if both are equally far. From then on Land alternates
  // them.
  isUsingRightHand =
      glm::distance(owner.rightHand->Position(), player) < glm::distance(owner.leftHand->Position(), player);
}

void GolemBoss_Attack1::OnFrame() {
  // While a hand is coming down nothing else goes on, so the change of state after the eighth blow
  // waits until that blow has landed.
  if (isCharging || slam.IsRunning()) return;
  if (numberOfAttack == numberOfMaxAttack) {
    owner.ChangeState(owner.attack2_State);
  } else if (currentTimeTracking < timeTracking) {
    TrackPlayer();
  } else {
    Slam();
  }
}

Object& GolemBoss_Attack1::ActiveHand() const { return isUsingRightHand ? *owner.rightHand : *owner.leftHand; }

void GolemBoss_Attack1::TrackPlayer() {
  currentTimeTracking += Time::Delta();
  Object& hand = ActiveHand();
  // Closes a tenth of the remaining gap in a frame, so the hand trails a moving player: 10 units
  // off becomes 9 after one frame and about 3.5 after ten.
  hand.SetPosition(glm::mix(hand.Position(), Player::instance->Position() + kUp * kHoverHeight, kTrackingShare));
}

void GolemBoss_Attack1::Slam() {
  Object& hand = ActiveHand();
  const float ground = Player::instance->Position().y;
  currentIndicator = &StrikeMarker::Show("Prefabs/Bullets/GolemBoss_Attack1_Indicator",
                                         Flat(hand.Position()) + kUp * (ground + kMarkerHeight));
  // The fall lasts as long as the marker's own time, so that both finish together. With the player
  // at height 2 the marker lies at 2.5 and the hand stops at 5.5.
  slam =
      tween::MoveY(&owner, hand, ground + kLandedHeight, currentIndicator->Seconds()).With(Ease::InQuad).Then([this] {
        Land();
      });
}

void GolemBoss_Attack1::Land() {
  currentTimeTracking = 0;
  isUsingRightHand = !isUsingRightHand;
  ++numberOfAttack;
  // Whether the player is hit is decided on landing, not when the marker appears, so he has the
  // whole fall to step out.
  if (currentIndicator->isPlayerIn) owner.HurtPlayer();
  ShowGroundImpact(Flat(currentIndicator->Position()));
  PutAway(currentIndicator);
}

// --- Sweeps ---

void GolemBoss_Attack2::Enter() {
  owner.Animate("Attack2");
  isCharging = firstHalf = true;
  currentAttackTurn = 0;
}

void GolemBoss_Attack2::TriggerEvent(std::string_view eventname) {
  if (eventname == State_EventName::PrepareToShoot) isCharging = false;
  if (eventname == State_EventName::StopShooting) owner.ChangeState(owner.idle_State);
}

void GolemBoss_Attack2::OnFrame() {
  if (isCharging) return;
  // The timer below keeps running until StopShooting arrives, so salvos of a further sweep may
  // still leave during this clip. The next round then takes up their count.
  if (currentAttackTurn == attackTurn) owner.Animate("ShoottoIdle");
  currentTimeBetween2Fire += Time::Delta();
  if (currentTimeBetween2Fire > timeBetween2Fire) FireSalvo();
}

void GolemBoss_Attack2::FireSalvo() {
  // The first sweep goes from 90 degrees (10 * 9) down to -81 (-9 * 9), and the second mirrors it
  // from -90 to 81. Twenty salvos, each a little over 0.4 seconds after the last, take about 8
  // seconds.
  const int degrees = (attackCount / 2 - currentAttackCount) * kDegreesBetweenSalvos * (firstHalf ? 1 : -1);
  const Vec3 aim = AroundY(static_cast<float>(degrees)) * owner.Owner().Forward();
  Volley{"Prefabs/Bullets/Golem_FireBall", owner.firePoint->Position(), aim, kBallSpeed, owner.attack, &owner}.FireFan(
      kBallsInSalvo, kDegreesBetweenBalls);
  currentTimeBetween2Fire = 0;
  if (++currentAttackCount < attackCount) return;
  currentAttackCount = 0;
  firstHalf = !firstHalf;
  ++currentAttackTurn;
}

void GolemBoss_Die::Enter() { owner.anim->SetTrigger("Die"); }

}  // namespace combat
