#pragma once

#include "core/Prelude.h"

namespace combat {

enum class EnemyType {
  Responsive,  // turns on the player once it is hit
  Aggressive,  // as soon as it sees him
};
enum class EnemyLevel { Normal, Boss };
enum class AttackType { Meleee, Ranged };

// The numbers of one kind of enemy or boss: the component of a template that is only read.
class EnemyStat : public Component {
 public:
  static void Describe(Schema<EnemyStat>& schema) {
    FIELDS(schema, Name, type, level, AttackType, MaterialDrop, Hp, AttackDamage, MinSpeed, MaxSpeed, AttackCD,
           AttackRange, ViewRange);
  }

  float DrawSpeed() const { return static_cast<float>(Random::Range(MinSpeed, MaxSpeed)); }

  std::string Name;
  EnemyType type = EnemyType::Aggressive;
  EnemyLevel level = EnemyLevel::Normal;
  ::AttackType AttackType = ::AttackType::Meleee;
  int MaterialDrop = 0;  // essences
  int Hp = 1;
  int AttackDamage = 0;
  int MinSpeed = 0;  // tenths of a unit a second
  int MaxSpeed = 0;  // exclusive
  int AttackCD = 0;  // seconds
  float AttackRange = 0;
  float ViewRange = 0;
};

}  // namespace combat
