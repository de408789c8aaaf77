#pragma once

#include "combat/pickups/Drops.h"
#include "enemies/Target.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"

namespace combat {

// An ordinary enemy's whole life: it wanders, notices the player, chases him, strikes, is hit and dies. Its blows and
// the ends of its attack, flinch and death come as events of its clips.
class Enemy : public Target {
 public:
  static void Describe(Schema<Enemy>& schema);
  void OnCreate() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  virtual void Init();  // for one that is used again

  // The boss who raised it is dead: it stands where it is, and a blow that it has begun lands on nothing.
  void StandDown() { stoodDown_ = true; }
  virtual void DoAttack();
  virtual void Move();
  virtual void Attack();
  virtual void DetectPlayer();
  void Hit(float damage, bool crit) override;
  virtual void HitEffect() {}
  virtual void EndHitEffect() {}
  virtual void SetSpecial(bool isSpecial) { specialPar->SetActive(isSpecial); }

  // Clip events.
  virtual void MeleeAttack();
  virtual void RangeAttack() {}
  virtual void EndAttack() { isAttack = false; }
  void EndHit();
  virtual void DeadEffect() {}
  void Dead() { Owner().SetActive(false); }

  void Die() { Hit(maxHp + 1, /*crit=*/false); }
  void DeadAnim();
  void MoveToRandomPosition();

  // By the rule of its EnemyType.
  bool NoticesPlayer() const;
  bool SeesPlayerWithin(float distance) const;

  void TakeStats(const EnemyStat& stat);
  void SetSpeed(float value) override;
  void SetAttackRange(float range) override;
  void SetViewRange(float range) { viewRange = range; }
  void SetCurrencyBonusList(std::vector<CurrencyEnemySpawn> list) { currencyBonusList = std::move(list); }
  void SetPercentSize(float n) { Owner().SetLocalScale(n); }
  void SetPercentSpeed(float n) { SetSpeed(speed * n); }
  void SetPercentAnimationSpeed(float n) { anim->SetFloat("SpeedMultiplier", n); }

  Ref<Object> specialPar;  // marks a special enemy
  float idleRange = 0;     // stopping distance while it wanders

  Ref<NavObstacle> nav_obstacle;  // what it is to other agents while it stands
  Ref<Object> player;             // null until it has noticed him
  float viewRange = 0;
  std::vector<CurrencyEnemySpawn> currencyBonusList;
  bool gameStart = false;
  bool isAttack = false;
  bool canAttack = true;
  bool isHit = false;
  float currentAttackCD = 0;  // seconds since the last attack began
  float attackMoveSpeed = 0;  // units a second
  float idleMoveSpeed = 0;
  float attackRangeDefault = 0;

 protected:
  void SwitchNavState(bool block_on) override;

  // Counts the cooldown on, and says whether it is in a state to fight.
  bool ReadyToFight();

  // Whether an attack begins now; if so the cooldown starts again.
  bool TakeAttackTurn();

  // The damage, its number and the flash. False when it was dead already.
  bool Wound(float damage, bool crit);
  void FacePlayer();
  float DistanceToTarget() const { return glm::distance(Position(), player->Position()); }

 private:
  void Wander();
  void Chase();

  Ref<BoxCollider> body_;
  bool stoodDown_ = false;
};

}  // namespace combat
