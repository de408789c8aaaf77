#pragma once

#include "enemies/ordinary/ChargingEnemy.h"

namespace combat {

// Swells up and spits a fan of slow fireballs.
class FireSlime : public ChargingEnemy {
  static constexpr float kFireballSpeed = 5;  // units a second
  static constexpr float kFireballs = 3;
  static constexpr float kDegreesApart = 30;

  void Release() override {
    Aim("Prefabs/Bullets/FireSlime_FireBall", kFireballSpeed).FireFan(kFireballs, kDegreesApart);
  }
};

}  // namespace combat
