#pragma once

#include "core/Prelude.h"
#include "engine/render/Picture.h"

struct Stat {
  int id = 0;
  std::string name;
  Asset<Picture> icon;
  float baseStat = 0;  // at level 0
  float increasePerUpgrade = 0;
  int baseCost = 0;                  // silver, at cost level 0
  float increaseCostPerUpgrade = 1;  // factor for each cost level
  int maxCost = 0;
  int chance = 0;
  int weight = 0;

  static void Describe(Schema<Stat>& schema) {
    FIELDS(schema, id, name, icon, baseStat, increasePerUpgrade, baseCost, increaseCostPerUpgrade, maxCost, chance,
           weight);
  }

  float ValueAt(int level) const { return baseStat + increasePerUpgrade * static_cast<float>(level); }
};

// The four stats, in the order of these ids.
class PlayerStat : public Component {
 public:
  static constexpr int kLight = 0;
  static constexpr int kSpeed = 1;
  static constexpr int kHealth = 2;
  static constexpr int kIncome = 3;

  static void Describe(Schema<PlayerStat>& schema) { FIELDS(schema, stats); }

  std::vector<Stat> stats;
};
