#pragma once

#include "enemies/ordinary/TintedEnemy.h"

namespace combat {

// Slow and tough, with a club that reaches far.
class BruteGoblin : public TintedEnemy {};

}  // namespace combat
