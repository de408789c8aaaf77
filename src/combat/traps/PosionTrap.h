#pragma once

#include "combat/traps/HurtingTrap.h"

namespace combat {

// A cloud that is there or not, all at once.
class PosionTrap : public HurtingTrap {};

}  // namespace combat
