/*
 * Pauses the game while open, and lets the player flip three stored preferences or leave the
 * stage. Open reads the switches afresh from Preferences, which hold their lasting state. Close
 * and ReturnBase both end in ShrinkAway, and the AwaitsAnswer check lets just the first of them
 * through.
 */
#include "combat/ui/CS_PopupSetting.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "core/Observer.h"
#include "engine/platform/Preferences.h"
#include "services/remote/Analytics.h"

namespace combat {

namespace {

// A preference of 0, or none, means on.
bool IsOn(const char* preference) { return Preferences::GetInt(preference) == 0; }

void Flip(const char* preference, ButtonSetting& toggle) {
  // An unset preference counts as on, so the first flip writes 1 and the toggle then reads back as
  // off.
  Preferences::SetInt(preference, IsOn(preference) ? 1 : 0);
  toggle.Set(IsOn(preference));
  PlaySound(SoundTag::Sfx_ButtonOpen);
}

}  // namespace

void CS_PopupSetting::Describe(Schema<CS_PopupSetting>& schema) {
  FIELDS(schema, btnMusic, btnSound, btnVibration, btnClose, btnReturnBase);
}

void CS_PopupSetting::OnCreate() {
  settingMusic = btnMusic->Owner().Get<ButtonSetting>();
  settingSound = btnSound->Owner().Get<ButtonSetting>();
  settingVibration = btnVibration->Owner().Get<ButtonSetting>();
  btnMusic->onClick.Add(this, [this] { SwitchMusic(); });
  btnSound->onClick.Add(this, [this] { SwitchSound(); });
  btnVibration->onClick.Add(this, [this] { SwitchVibration(); });
  btnClose->onClick.Add(this, [this] { Close(); });
  btnReturnBase->onClick.Add(this, [this] { ReturnBase(); });
}

void CS_PopupSetting::Open() {
  GrowIn();
  // The clock stops at once; the window still grows because its tween runs on real time.
  Time::SetScale(0);
  settingMusic->Set(IsOn("Music"));
  settingSound->Set(IsOn("Sound"));
  settingVibration->Set(IsOn("Vibration"));
}

void CS_PopupSetting::Close() {
  // CloseAllPopup also calls this on a popup that is shut, and then the time scale must stay
  // untouched.
  if (!AwaitsAnswer()) return;
  Time::SetScale(1);
  ShrinkAway([] { PlaySound(SoundTag::Sfx_ButtonOpen); });
}

void CS_PopupSetting::SwitchMusic() {
  Flip("Music", *settingMusic);
  AudioSource& music = *Halvik::Common::SoundManager::Instance->BG_Source;
  settingMusic->isOn ? music.UnPause() : music.Pause();
}

void CS_PopupSetting::SwitchSound() { Flip("Sound", *settingSound); }
void CS_PopupSetting::SwitchVibration() { Flip("Vibration", *settingVibration); }

void CS_PopupSetting::ReturnBase() {
  if (!AwaitsAnswer()) return;
  Analytics::Send("BackToHome");
  Hud().btnSetting->interactable = false;
  // The state is captured at the press, not when the window is gone: a stage that was ending by
  // then is sent no ReturnBase.
  ShrinkAway([endingAlready = Stage().State == CombatSceneState::EndGame] {
    if (!endingAlready) Observer::Instance->Notify(EventName::ReturnBase, true);
  });
}

}  // namespace combat
