#pragma once

#include "home/stats/PlayerStat.h"

namespace home {

// Turns the saved stat levels into the player's current values, and sells further levels.
class StatManager : public Component {
 public:
  static constexpr int kFreeSpin = 0;
  static constexpr int kPaidSpin = 1;

  static inline Ref<StatManager> instance;

  static void Describe(Schema<StatManager>& schema);
  void OnCreate() override;
  void OnFirstFrame() override;

  static bool IsExploring() { return instance && instance->isExplore; }

  void LoadData();
  void IniStat();

  // Buys one level of that stat, if the wallet can pay.
  void Upgrade(int type);

  // The roulette; see Roulette.cpp. A spin is started on this component, so that it outlasts the screen and the scene.
  Routine StartRoulette(int requireGem);
  int RandomStat() const;  // favours the lowest level
  void UpgradeRandom(int type);

  // Today's spins that are not yet won. Whether one is left; if not, the player is told.
  static int SpinsLeft();
  static bool CheckSpinsLeft();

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
  int amount = 0;           // crystal for a paid spin

 private:
  void GainLevel(int id);
  void FinishInterruptedSpin();
};

}  // namespace home
