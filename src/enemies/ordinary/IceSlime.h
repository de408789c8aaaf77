#pragma once

#include "enemies/ordinary/TintedEnemy.h"

// Slides up and rams with its icicles.
class IceSlime : public TintedEnemy {};
