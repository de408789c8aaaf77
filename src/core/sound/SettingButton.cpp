/*
 * Shows one stored sound switch and flips it on request, keeping the state, the picture and the
 * preference in step.
 */
#include "core/sound/SettingButton.h"

#include "core/sound/AudioManager.h"
#include "core/sound/Setting.h"
#include "engine/platform/Preferences.h"

namespace core {

using SoundPreferences::kOff;
using SoundPreferences::kOn;

void SettingButton::Describe(Schema<SettingButton>& schema) {
  FIELDS(schema, type, state, stateImage, on, off);
  METHODS(schema, SwitchState);
}

void SettingButton::OnEnable() {
  state = Preferences::GetInt(type);
  ShowState();
}

void SettingButton::SwitchState() {
  AudioManager::instance->PlayUISound("Click");
  state = state == kOff ? kOn : kOff;
  ShowState();
  // Stored before Apply, which reads the preferences and knows nothing of this button's state.
  Preferences::SetInt(type, state);
  Setting::Apply();
}

void SettingButton::ShowState() const { stateImage->sprite = state == kOff ? off : on; }

}  // namespace core
