#pragma once

#include "core/Prelude.h"

namespace home {

struct IdleCurrency {
  float baseStat = 0;       // essences a minute at rate level 1
  float levelScale = 1;     // the rate's factor for each further level
  float maxStorage = 0;     // essences for each storage level
  float upgradePrice = 0;   // silver at level 1
  float pricePerLevel = 0;  // silver

  static void Describe(Schema<IdleCurrency>& schema) {
    FIELDS(schema, baseStat, levelScale, maxStorage, upgradePrice, pricePerLevel);
  }
};

// Fills the idle storage with essences, in every scene and while the game is closed, and sells its two upgrades.
class IdleSystem : public Component {
 public:
  static constexpr int kTopLevel = 10;

  static inline Ref<IdleSystem> instance;

  static void Describe(Schema<IdleSystem>& schema);
  void OnCreate() override { KeepFirstForGood(instance, this); }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;

  // Between these two, the station's introduction is due.
  bool IsLocked() const;
  bool IsProducing() const;

  static int RateLevel();
  static int StorageLevel();
  static float Stored();
  float Rate(int level) const;  // essences a minute
  float Capacity(int level) const;
  float Price(int level) const;  // of the step from that level to the next

  void Claim();
  void Upgrade();
  void UpgradeStorage();

  void IdleReward();   // one second's production
  void PauseReward();  // that of AdsCD::idleTime

  // On every entry to the home world. Only the first credits the time for which the game was closed.
  void EnterHomeWorld();

  std::vector<IdleCurrency> idleCurrencies;  // only the first is produced
  float time = 1;                            // seconds to the next tick
  float resetTime = 1;                       // seconds between ticks
  int require = 0;                           // the station's, kept here for the scenes that have none

 private:
  void Produce(double seconds) const;
  void MendSavedState() const;
  bool BuyLevel(int& level, const char* spentEvent, const char* levelEvent) const;

  bool hasBeenHome_ = false;
};

}  // namespace home
