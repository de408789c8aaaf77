#pragma once

#include "enemies/bosses/Boss.h"

namespace combat {

// The marsh's boss. It has no states: it wobbles off, turns, spits fans of fire and leaps away, each step calling the
// next. Every EndAttack leads to a jump and every EndJump to a new series, so its controller lets only the last attack
// of a series reach its end, and lets nothing but death cut a jump short.
class KingSlime : public Boss {
 public:
  static void Describe(Schema<KingSlime>& schema);

  void AnimAttack();
  void AnimJump();
  void AnimDie() override;

  // Clip events.
  void Attack();
  void EndAttack();
  void EndJump();
  void EndDie() {}
  void DeadEffect() override;

  Ref<Object> firePoint;
  Ref<Object> Crown;
  float numberProjectile = 0;  // fire balls in a fan
  float angleProjectile = 0;   // degrees between them
  float speedProjectile = 0;   // units a second
  float numberFire = 0;        // fans in a series

  float jumpMoveSpeed = 0;  // as the speed stat
  float idleMoveSpeed = 0;

 private:
  void FightPlayer() override;
  void TakeStats(const EnemyStat& stat) override;

  void TurnToPlayer();
  void SpitSeries();
  void SetAirborne(bool airborne);
  void UnlessDeadAfter(float seconds, void (KingSlime::*step)());
};

}  // namespace combat
