#pragma once

#include "core/Prelude.h"

namespace services {

// Registers the components of this folder.
void RegisterServices();

}  // namespace services
