#include "enemies/bosses/MeleeBoss.h"

#include "home/player/Player.h"

void MeleeBoss::TakeStats(const EnemyStat& stat) {
  StateDrivenBoss::TakeStats(stat);
  SetAttackRange(stat.AttackRange);
}

bool MeleeBoss::Chase(std::string_view animation) {
  const Vec3 player = Player::instance->Position();
  if (glm::distance(Position(), player) < attackRange) return true;
  agent->SetDestination(player);
  if (IsNearEndOfWay(attackRange)) return true;  // or a player with his back to the wall would be safe
  Animate(animation);
  return false;
}

bool MeleeBoss::IsNearEndOfWay(float distance) const {
  return agent->IsOnMesh() && !agent->IsPathPending() && agent->RemainingDistance() <= distance;
}

void BlowVolume::Strike(const Collider& other) const {
  if (Player::Is(other)) boss->HurtPlayer();
}
