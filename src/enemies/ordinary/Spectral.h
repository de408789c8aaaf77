#pragma once

#include "enemies/ordinary/TintedEnemy.h"

// The wraith, enemy 14: it drifts up and swings its scythe, and rises away when it dies rather than fading.
class Spectral : public TintedEnemy {
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};
