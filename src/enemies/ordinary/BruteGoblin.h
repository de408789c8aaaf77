#pragma once

#include "enemies/ordinary/TintedEnemy.h"

// Slow and tough, with a club that reaches far.
class BruteGoblin : public TintedEnemy {};
