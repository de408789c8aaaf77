#pragma once

#include "core/Prelude.h"

namespace home {

// The daily missions. Each number is a row of the saved `dailyMissionTask`, and a place in the panel's lists.
namespace Mission {

inline constexpr int kLogIn = 0;
inline constexpr int kBoss = 1;
inline constexpr int kKills = 2;
inline constexpr int kEssences = 3;

}  // namespace Mission

}  // namespace home
