#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// The graveyard's small fry, which the zombie chieftain raises again and again.
class LasserZombie : public TintedEnemy {
 public:
  void Init() override {
    TintedEnemy::Init();
    RestoreLook();
  }

 private:
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};

}  // namespace combat
