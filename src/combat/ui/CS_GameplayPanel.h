/*
 * Holds the display's widgets as references that Describe registers, with public setters for other
 * code and private handlers for the bus. LoadingCombatDone, which the loading popup sends after
 * its fade, starts the opening animation here.
 */
#pragma once

#include "combat/ui/BasePopUp.h"
#include "combat/ui/CurrencyItemUI.h"
#include "combat/ui/HealthBar.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace home {
// Declared only, since a pointer to one of its members needs no definition here.
class CurrencyManager;
}  // namespace home

namespace combat {

// The heads-up display of a stage.
class CS_GameplayPanel : public BasePanel {
 public:
  static void Describe(Schema<CS_GameplayPanel>& schema);
  void OnFirstFrame() override;
  void OnFrame() override;

  // Seconds and hundredths: 5.07 reads "05:07".
  static std::string FormatLight(float seconds);

  void SetLightDuration(float time, float maxtime);
  void SetSliderGamePlay(float value) { sldGamePlay->SetValue(value); }
  void SetIconBoss(int IdMap);
  // posPercentInMap is a share of the slider's height, from 0 to 1. The icon comes from the pool,
  // and the panel keeps no record of it.
  Object* SpawnIconChest(float posPercentInMap);
  bool IsAnimationPlaying(std::string_view animationName) const { return anim->IsPlaying(animationName); }
  static void OpenSetting();

  Ref<Text> txtLightDuration, txtBossName, txtFPS;
  Ref<Object> bossNameZone;
  Ref<HealthBar> healthBarBoss;
  Ref<Object> gameplayProgress, lightDuration;
  Ref<Slider> sldGamePlay, sldLightProgress;
  Ref<Button> btnSetting;
  Ref<Image> bossIcon;
  Ref<CurrencyItemUI> Essences, Runes;
  Ref<Animator> anim;
  Ref<Object> Power01, Power02, Power02_Infinity;
  int currentTime = 0;  // the last whole second that the timer showed

 private:
  void PlayerGoIntoBossZone();
  void PlayerOutSafeZone();
  void LoadingCombatDone() { anim->SetTrigger("StartGame"); }
  void GetEssences();
  void GetRunes();
  // `tally` picks the wallet's member, so essences and runes share one path.
  void ShowTally(CurrencyItemUI& counter, float CurrencyManager::*tally);
};

}  // namespace combat
