#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// Keeps facing the player all through its swing, so that circling it does not help.
class LivingArmor : public TintedEnemy {
 public:
  void OnFrame() override {
    TintedEnemy::OnFrame();
    if (isAttack && !isDead()) FacePlayer();
  }

 private:
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};

}  // namespace combat
