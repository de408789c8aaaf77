#include "core/sound/SoundPreferences.h"

#include "engine/platform/Preferences.h"

bool SoundPreferences::IsOff(const char* key) { return engine::Preferences::GetInt(key) == kOff; }
