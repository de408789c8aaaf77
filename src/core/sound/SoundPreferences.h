#pragma once

#include "core/Prelude.h"

namespace core {

// The player's two sound switches, as integer preferences. A missing one is on.
namespace SoundPreferences {

inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMusic = "Music";
inline constexpr int kOn = 0;
inline constexpr int kOff = 1;

bool IsOff(const char* key);

}  // namespace SoundPreferences

}  // namespace core
