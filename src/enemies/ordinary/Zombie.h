#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// Shambles up and strikes.
class Zombie : public TintedEnemy {
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};

}  // namespace combat
