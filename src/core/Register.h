#pragma once

#include "core/Prelude.h"

namespace core {

// Registers the components of this folder.
void RegisterCore();

}  // namespace core
