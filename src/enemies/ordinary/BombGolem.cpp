#include "enemies/ordinary/BombGolem.h"

#include "combat/shots/Bullet_Explode_Golem.h"
#include "core/pools/ObjectPooling.h"

namespace {

constexpr float kSprintUnit = 0.8f;  // units a second for each point of the speed stat

}  // namespace

void BombGolem::OnFrame() {
  TintedEnemy::OnFrame();
  if (player) agent->speed = DistanceToTarget() <= attackRange ? 0 : speed * kSprintUnit;
}

void BombGolem::Explode() {
  Hit(maxHp, /*crit=*/false);

  auto& blast = ObjectPooling::Take<Bullet_Explode_Golem>("Prefabs/Bullets/ExplodeGolemEffect");
  blast.Owner().SetPosition(Position());
  blast.SetDamage(attack, attackRange);
  blast.Owner().SetActive(true);

  ObjectPooling::Show("Prefabs/VFX/Ground Impact", Position());
}
