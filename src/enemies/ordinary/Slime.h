#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// Hops up and flops onto the player.
class Slime : public TintedEnemy {
 public:
  void EndHitEffect() override {}

 private:
  static constexpr float kMeltSeconds = 1;

  std::optional<float> DeathFadeSeconds() const override { return kMeltSeconds; }
};

}  // namespace combat
