#pragma once

#include "enemies/ordinary/TintedEnemy.h"

// Enemy14, the wraith of Models/Enemies/Wraith: it only dissolves when it dies, with no fade.
class Spectral : public TintedEnemy {
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};
