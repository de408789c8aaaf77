#pragma once

#include "core/Prelude.h"

namespace home {

// Marks an object as a pointer to something, such as an arrow at the screen's edge.
class Indicator : public Component {};

}  // namespace home
