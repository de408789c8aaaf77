#pragma once

#include "enemies/ordinary/TintedEnemy.h"

// Drifts up and reaps.
class Spectral : public TintedEnemy {
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};
