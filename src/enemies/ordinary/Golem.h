#pragma once

#include "enemies/ordinary/RangedEnemy.h"

namespace combat {

// Hurls a boulder; a bigger golem hurls a bigger one.
class Golem : public RangedEnemy {
 public:
  void RangeAttack() override {
    Aim("Prefabs/Bullets/Golem_Attack", kBoulderSpeed).Fire().Owner().SetLocalScale(Owner().LocalScale());
  }

 private:
  static constexpr float kBoulderSpeed = 10;  // units a second
};

}  // namespace combat
