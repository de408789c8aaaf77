/*
 * Reads a switch from the stored preferences; each value but kOff counts as on.
 */
#include "core/sound/SoundPreferences.h"

#include "core/Prelude.h"
#include "engine/platform/Preferences.h"

namespace core {

bool SoundPreferences::IsOff(const char* key) { return engine::Preferences::GetInt(key) == kOff; }

}  // namespace core
