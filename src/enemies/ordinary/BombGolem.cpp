#include "enemies/ordinary/BombGolem.h"

#include "combat/shots/Bullet_Explode_Golem.h"
#include "core/pools/ObjectPooling.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kSprintUnit = 0.8f;  // units a second for each point of the speed stat

}  // namespace

void BombGolem::OnFrame() {
  TintedEnemy::OnFrame();
  if (player) agent->speed = DistanceToTarget() <= attackRange ? 0 : speed * kSprintUnit;
}

// The blast reaches whoever it touches, so its mark is as wide as its radius and the hunter's, either way.
void BombGolem::Attack() {
  TintedEnemy::Attack();
  const float reach = attackRange + Player::instance->characterController->WorldRadius();
  warning->size = Vec2(2 * reach);
}

void BombGolem::Explode() {
  Hit(maxHp, /*crit=*/false);

  auto& blast = ObjectPooling::Take<Bullet_Explode_Golem>("Prefabs/Bullets/ExplodeGolemEffect");
  blast.Owner().SetPosition(Position());
  blast.SetDamage(attack, attackRange);
  blast.Owner().SetActive(true);

  ObjectPooling::Show("Prefabs/VFX/Ground Impact", Position());
}

}  // namespace combat
