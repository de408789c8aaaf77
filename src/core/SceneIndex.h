#pragma once

#include "core/Prelude.h"

namespace core {

// The gameplay scenes, by the index that Scenes::Load takes. The loader is 0.
inline constexpr int kHomeScene = 1;
inline constexpr int kCombatScene = 2;

}  // namespace core
