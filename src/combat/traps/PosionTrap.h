#pragma once

#include "combat/traps/HurtingTrap.h"

// A cloud that is there or not, all at once.
class PosionTrap : public HurtingTrap {};
