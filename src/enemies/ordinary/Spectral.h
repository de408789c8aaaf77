#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// The wraith: as it dies it does not turn see-through like the other kinds; it only burns away at the dissolve's edge.
class Spectral : public TintedEnemy {
  std::optional<float> DeathFadeSeconds() const override { return std::nullopt; }
};

}  // namespace combat
