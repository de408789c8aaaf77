#pragma once

#include "core/Prelude.h"

namespace devtools {

// Registers the components of this folder.
void RegisterDevtools();

}  // namespace devtools
