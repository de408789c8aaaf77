#pragma once

#include <cmath>

#include "core/Prelude.h"
#include "engine/render/Picture.h"

namespace home {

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

  // The ceiling looks one level ahead: it applies as soon as the price after this one would reach it.
  float PriceAt(int costLevel) const {
    const auto unbounded = [this](int level) {
      return static_cast<float>(baseCost) * std::pow(increaseCostPerUpgrade, static_cast<float>(level));
    };
    const auto ceiling = static_cast<float>(maxCost);
    return unbounded(costLevel + 1) >= ceiling ? ceiling : unbounded(costLevel);
  }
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

}  // namespace home
