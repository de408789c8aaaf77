#include "enemies/bosses/MeleeBoss.h"

#include "home/player/Player.h"

namespace combat {

void MeleeBoss::TakeStats(const EnemyStat& stat) {
  StateDrivenBoss::TakeStats(stat);
  SetAttackRange(stat.AttackRange);
}

bool MeleeBoss::Chase(std::string_view animation) {
  const Vec3 player = Player::instance->Position();
  const bool inReach = glm::distance(Position(), player) < attackRange;
  // An agent that braked for its reach would never quite catch up with someone who keeps walking.
  agent->stoppingDistance = inReach ? attackRange : 0;
  if (inReach) return true;
  agent->SetDestination(player);
  Animate(animation);
  return false;
}

bool MeleeBoss::IsNearEndOfWay(float distance) const {
  return agent->IsOnMesh() && !agent->IsPathPending() && agent->RemainingDistance() <= distance;
}

void BlowVolume::Strike(const Collider& other) const {
  if (Player::Is(other)) boss->HurtPlayer();
}

}  // namespace combat
