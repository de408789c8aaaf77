/*
 * Holds the health, stats and movement switch that enemies and bosses share, plus two helpers for
 * turning and for finding the player. SetSpeed, SetAttackRange and SwitchNavState are virtual, so
 * calls made here also reach what a subclass adds.
 */
#include "enemies/Target.h"

#include "combat/ui/DamageText.h"
#include "core/pools/ObjectPooling.h"
#include "engine/physics/Physics.h"
#include "home/player/Player.h"

namespace combat {

void Target::Describe(Schema<Target>& schema) {
  FIELDS(schema, healthBar, speed, maxHp, currentHp, enemyType, enemyLevel, attackType, beingAttacked, attack, attackCD,
         attackRange, materialDrop);
  schema.Readout<&Target::isDead>("isDead");
  schema.Readout<&Target::canMove>("canMove");
}

void Target::OnCreate() {
  agent = Owner().Get<NavAgent>();
  anim = Owner().Get<Animator>();
}

bool Target::IsAlive(const Object& object) {
  const Target* target = object.Get<Target>();
  return target && !target->isDead();
}

void Target::SetCanMove(bool moves) {
  _canMove = moves;
  // Standing still disables the agent, so a caller has to allow movement before it gives a
  // destination.
  SwitchNavState(!moves);
  anim->SetFloat("Speed", moves ? 1 : 0);
}

bool Target::HasArrived() const {
  // The remaining distance is asked for last, as it means little off the mesh or before the path
  // is ready.
  return agent->IsOnMesh() && !agent->IsPathPending() && agent->RemainingDistance() < 1;
}

void Target::SetSpeed(float value) {
  speed = value;
  agent->speed = value * kSpeedUnit;
}

void Target::SetAttackRange(float range) { attackRange = agent->stoppingDistance = range; }

void Target::TakeCommonStats(const EnemyStat& stat) {
  // Drawn at random for each enemy: 30 to 35 gives 30 to 34, or 3.0 to 3.4 units a second.
  SetSpeed(stat.DrawSpeed());
  SetAttack(static_cast<float>(stat.AttackDamage));
  SetAttackCD(static_cast<float>(stat.AttackCD));
  SetEnemyType(stat.type);
  SetEnemyLevel(stat.level);
  SetAttackType(stat.AttackType);
  SetMaxHp(static_cast<float>(stat.Hp));
  SetMaterialDrop(stat.MaterialDrop);
}

void Target::TakeDamage(float damage, bool crit, const Vec3& numberPosition) {
  healthBar->Owner().SetActive(true);
  beingAttacked = true;
  // May fall below zero, as 10 less 15 leaves -5, which isDead counts as dead.
  currentHp -= damage;
  healthBar->SetHealth(currentHp, maxHp);
  ObjectPooling::Take<DamageText>("Prefabs/UI/DamageEnemyText").Init(damage, numberPosition, crit);
}

void TurnToward(Object& object, const Vec3& point, float rate) {
  const Vec3 direction = Normalized(Flat(point - object.Position()));
  // At rate 8 a frame of 0.02 seconds covers 0.16 of the angle left, so the turn slows as it
  // closes. A point straight above or below gives no direction and leaves the rotation alone.
  if (direction != Vec3(0)) object.SetRotation(Slerp(object.Rotation(), LookRotation(direction), Time::Delta() * rate));
}

bool IsPlayerWithin(const Vec3& center, float radius, LayerMask layers) {
  return std::ranges::any_of(Physics::OverlapSphere(center, radius, layers),
                             [](const Collider* found) { return Player::Is(*found); });
}

}  // namespace combat
