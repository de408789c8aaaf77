#pragma once

#include "combat/ui/HealthBar.h"
#include "enemies/EnemyStat.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace combat {

// What the hunter shoots at: the part that ordinary enemies and bosses have in common.
class Target : public Component {
 public:
  static constexpr float kSpeedUnit = 0.1f;  // units a second for each point of the speed stat

  static void Describe(Schema<Target>& schema);
  void OnCreate() override;

  // Whether the object carries a target that is not dead.
  static bool IsAlive(const Object& object);

  bool isDead() const { return currentHp <= 0; }
  virtual void Hit(float damage, bool crit) = 0;

  // Writing it switches the agent and the animation float "Speed".
  bool canMove() const { return _canMove; }
  void SetCanMove(bool moves);

  // On the mesh, with less than one unit to go.
  bool HasArrived() const;

  virtual void SetSpeed(float value);
  virtual void SetAttackRange(float range);
  void SetMaxHp(float value) { maxHp = currentHp = value; }
  void SetAttack(float value) { attack = value; }
  void SetAttackCD(float value) { attackCD = value; }
  void SetEnemyType(EnemyType value) { enemyType = value; }
  void SetEnemyLevel(EnemyLevel value) { enemyLevel = value; }
  void SetAttackType(AttackType value) { attackType = value; }
  void SetMaterialDrop(int value) { materialDrop = value; }
  float GetSpeed() const { return speed; }
  float GetAttackRange() const { return attackRange; }
  float GetMaxHp() const { return maxHp; }
  float GetAttack() const { return attack; }

  Ref<Animator> anim;
  Ref<NavAgent> agent;
  Ref<HealthBar> healthBar;
  float speed = 0;  // the stat
  float maxHp = 1;
  float currentHp = 1;
  EnemyType enemyType = EnemyType::Aggressive;
  EnemyLevel enemyLevel = EnemyLevel::Normal;
  AttackType attackType = AttackType::Meleee;
  bool beingAttacked = false;  // it has been hit
  float attack = 0;
  float attackCD = 0;  // seconds
  float attackRange = 0;
  int materialDrop = 0;  // essences

 protected:
  virtual void SwitchNavState(bool block_on) { agent->SetEnabled(!block_on); }

  // All of the record but its name and ranges.
  void TakeCommonStats(const EnemyStat& stat);

  // Loses the health, and shows that on the bar and as a number.
  void TakeDamage(float damage, bool crit, const Vec3& numberPosition);

 private:
  bool _canMove = false;
};

// Turns the object toward a point on the ground plane, by `rate` times the frame's time of the way.
void TurnToward(Object& object, const Vec3& point, float rate);

// Whether a sphere on those layers touches the player.
bool IsPlayerWithin(const Vec3& center, float radius, LayerMask layers);

}  // namespace combat
