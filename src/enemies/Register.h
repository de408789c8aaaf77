#pragma once

#include "core/Prelude.h"

namespace combat {

// Registers the components of this folder, and calls the two below.
void RegisterEnemies();

void RegisterOrdinaryEnemies();
void RegisterBosses();

}  // namespace combat
