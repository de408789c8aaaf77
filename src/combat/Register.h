#pragma once

#include "core/Prelude.h"

namespace combat {

// Registers the components of this folder.
void RegisterCombat();

}  // namespace combat
