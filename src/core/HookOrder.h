#pragma once

#include "core/Prelude.h"

namespace core {

// Where a component's hooks run among the others'; given to Register. Everything else is 0.
namespace HookOrder {

inline constexpr int kFramework = -400;  // the bus, pools and sound players
inline constexpr int kServices = -300;
inline constexpr int kLasting = -200;  // managers that outlive scenes: wallet, stats, weapons
inline constexpr int kScene = -100;    // managers that copy the saved record into their scene's objects
inline constexpr int kLate = 100;      // what follows others about

}  // namespace HookOrder

}  // namespace core
