#pragma once

#include "core/Prelude.h"

namespace combat {

class PlayerCombat;

// Works out the hunter's attack and speed anew in every frame, from what he set out with and the bonuses in force.
class BoosterManager : public Component {
 public:
  static inline Ref<BoosterManager> Instance;

  static void Describe(Schema<BoosterManager>& schema);
  void OnCreate() override { Instance = this; }
  void OnFrame() override;

  void Init();
  void GetBoosterHP(float percent);  // a fraction of his starting health; it may take him above that
  static void GetLightTimeBooster(float lightime);
  void GetSpeedBonus() { currentBoosterSpeedTime = maxBoosterSpeed; }

  Ref<PlayerCombat> player;
  bool isPlayerOutSafeZone = false;  // set by Init; until then nothing is applied
  float baseAttack = 0, baseSpeed = 0, baseHp = 0;
  float percentBonusAttack = 0, percentBonusSpeed = 0;  // 0.5 is half as much again
  float maxBoosterSpeed = 5;                            // seconds that a speed boost lasts
  float currentBoosterSpeedTime = 0;
};

}  // namespace combat
