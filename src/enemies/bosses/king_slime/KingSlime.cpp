/*
 * Runs the slime's fight as a chain in which each step sets up the next: it moves off, turns to
 * the player, spits a series of fans, walks, jumps, and begins again on landing. Delays carry it
 * from one step to another, but the shots, the end of an attack and the landing come from clip
 * events, so the chain stops if those don't arrive.
 */
#include "enemies/bosses/king_slime/KingSlime.h"

#include "combat/shots/Bullet_Enemy.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "engine/physics/Collider.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kTurnAfterSeconds = 0.5f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kSecondsBetweenFans = 0.75f;
constexpr float kLongestSeries = 99;  // a stage from outside may ask for any number
constexpr float kJumpAfterSeconds = 2;
constexpr float kCrownFallsAfterSeconds = 1;

constexpr float kJumpSpeedFactor = 20;
constexpr float kJumpAcceleration = 8;
constexpr float kWalkAcceleration = 1000;

}  // namespace

void KingSlime::Describe(Schema<KingSlime>& schema) {
  FIELDS(schema, firePoint, Crown, numberProjectile, angleProjectile, speedProjectile, numberFire, jumpMoveSpeed,
         idleMoveSpeed);
  METHODS(schema, Attack, EndAttack, EndJump, EndDie);
}

void KingSlime::TakeStats(const EnemyStat& stat) {
  Boss::TakeStats(stat);
  if (Stage().marketingMap) SetMaxHp(kShowcaseHp);
  // With a speed of 3 it leaps at 60 and walks at 3. Whatever the two fields held before is
  // replaced.
  jumpMoveSpeed = speed * kJumpSpeedFactor;
  idleMoveSpeed = speed;
}

void KingSlime::UnlessDeadAfter(float seconds, void (KingSlime::*step)()) {
  Stage().DelayFunction(this, seconds, [this, step] {
    // Death is looked up when the delay ends, not when it is set, so dying in between stops the
    // step.
    if (!isDead()) (this->*step)();
  });
}

void KingSlime::FightPlayer() {
  MoveToRandomPosition();
  UnlessDeadAfter(kTurnAfterSeconds, &KingSlime::TurnToPlayer);
}

void KingSlime::TurnToPlayer() {
  tween::LookAt(this, Owner(), Player::instance->Position(), kTurnSeconds).Then([this] { SpitSeries(); });
}

void KingSlime::SpitSeries() {
  // The whole series is scheduled at once: numberFire 3 gives fans at 0, 0.75 and 1.5 seconds. A
  // fraction counts as one more fan, so 2.5 gives three as well.
  for (int fan = 0; static_cast<float>(fan) < std::min(numberFire, kLongestSeries); ++fan) {
    UnlessDeadAfter(static_cast<float>(fan) * kSecondsBetweenFans, &KingSlime::AnimAttack);
  }
}

void KingSlime::AnimAttack() {
  SetCanMove(false);
  anim->SetTrigger("Attack");
}

void KingSlime::Attack() {
  Volley{"Prefabs/Bullets/KingSlime_FireBall", firePoint->Position(), Owner().Forward(), speedProjectile, attack, this}
      .FireFan(numberProjectile, angleProjectile);
}

void KingSlime::EndAttack() {
  SetCanMove(true);
  MoveToRandomPosition();
  UnlessDeadAfter(kJumpAfterSeconds, &KingSlime::AnimJump);
}

void KingSlime::AnimJump() {
  anim->SetTrigger("Jump");
  SetAirborne(true);
}

void KingSlime::EndJump() {
  SetAirborne(false);
  FightPlayer();
}

void KingSlime::SetAirborne(bool airborne) {
  agent->acceleration = airborne ? kJumpAcceleration : kWalkAcceleration;
  MoveToRandomPosition();
  // The box collider is off for the whole jump and comes back only through EndJump.
  Ref(Owner().Get<BoxCollider>())->SetEnabled(!airborne);
  SetSpeed(airborne ? jumpMoveSpeed : idleMoveSpeed);
}

void KingSlime::AnimDie() {
  SetCanMove(false);
  anim->SetTrigger("Death");
}

void KingSlime::DeadEffect() {
  Boss::DeadEffect();
  // Goes straight to DelayFunction, because UnlessDeadAfter would drop the step for a dead slime.
  Stage().DelayFunction(this, kCrownFallsAfterSeconds, [this] { LetFall(*Crown); });
}

}  // namespace combat
