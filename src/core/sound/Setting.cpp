/*
 * Reads both stored switches and sets the mute state either way, so it can be called again after
 * any change.
 */
#include "core/sound/Setting.h"

#include "core/sound/AudioManager.h"
#include "core/sound/SoundPreferences.h"

namespace core {

void Setting::Apply() {
  AudioManager& audio = *AudioManager::instance;
  SoundPreferences::IsOff(SoundPreferences::kSound) ? audio.MuteSound() : audio.UnMuteSound();
  SoundPreferences::IsOff(SoundPreferences::kMusic) ? audio.MuteBGM() : audio.UnMuteBGM();
}

}  // namespace core
