#pragma once

#include "enemies/Enemy.h"
#include "home/player/Player.h"

namespace combat {

// Notices anyone close by, whatever its stat record says. It neither flashes nor dissolves: it falls apart.
class Skeleton : public Enemy {
 public:
  void DetectPlayer() override {
    Enemy::DetectPlayer();
    if (!player && SeesPlayerWithin(kCloseSight)) player = &Player::instance->Owner();
  }

 private:
  static constexpr float kCloseSight = 10;  // units
};

}  // namespace combat
