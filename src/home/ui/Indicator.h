#pragma once

#include "core/Prelude.h"

// Marks an object as a pointer to something, such as an arrow at the screen's edge.
class Indicator : public Component {};
