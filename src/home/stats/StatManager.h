#pragma once

#include "home/stats/PlayerStat.h"

// Turns the saved stat levels into the player's current values, and sells further levels.
class StatManager : public Component {
 public:
  static inline Ref<StatManager> instance;

  static void Describe(Schema<StatManager>& schema);
  void OnCreate() override;
  void OnFirstFrame() override { LoadData(); }

  static bool IsExploring() { return instance && instance->isExplore; }

  void LoadData();
  void IniStat();

  // Buys one level of that stat, if the wallet can pay.
  void Upgrade(int type);

  // Colours the stat screen's prices.
  void PriceCheck() const;

  float ValueOf(int id) const;
  float PriceOf(int id) const;  // of the next level

  Ref<PlayerStat> playerStat;
  bool isRoulette = false;
  bool isExplore = false;  // the next stage has no light timer
  float CurrentLight = 0;  // seconds
  float CurrentSpeed = 0;  // units a second
  float CurrentHealth = 0;
  float CurrentIncome = 0;  // silver for one essence

 private:
  void GainLevel(int id);
};
