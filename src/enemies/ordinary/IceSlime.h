#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// Slides up and rams with its icicles.
class IceSlime : public TintedEnemy {};

}  // namespace combat
