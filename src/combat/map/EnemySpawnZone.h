#pragma once

#include "combat/pickups/Drops.h"
#include "engine/physics/Collider.h"

namespace combat {

class Enemy;
class EnemyStat;

// One group of enemies of one kind.
struct EnemySpawn {
  int ID = 0;  // of "Prefabs/Enemies/Enemy" and "Prefabs/EnemiesStat/Enemy"
  int Number = 0;
  float EnemyBonusRate = 0;  // percent of the group that is special, and drops double
  float Bonus_HP = 0;
  float Bonus_Attack = 0;
  int BonusDropMaterial = 0;
  float PercentSize = 100;
  float PercentSpeed = 100;
  float PercentAnimation_Speed = 100;
  float CurrencyBonusRate = 0;  // percent of the group that carries the list below
  std::vector<CurrencyEnemySpawn> ListBonusCurrency;

  static void Describe(Schema<EnemySpawn>& schema);
  void Finish(const Value& source) const;

  // Places the group, each where `pickPlace` says, and lists it with the stage manager. An unknown ID is logged.
  void Place(const std::function<Vec3()>& pickPlace) const;

 private:
  int ShareOf(float percent) const;
  void Equip(Enemy& enemy, const EnemyStat& stat, bool special) const;
};

// Fills its box with enemies when the stage begins.
class EnemySpawnZone : public Component {
 public:
  static void Describe(Schema<EnemySpawnZone>& schema);
  void OnFirstFrame() override { Init(); }

  void Init();

  std::vector<EnemySpawn> Enemies;
  Ref<BoxCollider> boxCollider;
};

}  // namespace combat
