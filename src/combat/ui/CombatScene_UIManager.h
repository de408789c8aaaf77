#pragma once

#include "combat/ui/CS_GameplayPanel.h"
#include "combat/ui/CS_PopupLoading.h"
#include "combat/ui/CS_PopupRewardChest.h"
#include "combat/ui/CS_PopupSetting.h"
#include "combat/ui/EndTitle.h"

namespace combat {

// The switchboard of the combat scene's screens.
class CombatScene_UIManager : public Component {
 public:
  static inline Ref<CombatScene_UIManager> Instance;

  static void Describe(Schema<CombatScene_UIManager>& schema);
  void OnCreate() override { Instance = this; }

  void ShowPopupLoading() { CS_PopupLoading->Open(); }
  void ShowPopupDeath() { CS_PopupDeath->Open(); }
  void ShowPopupOutOfLight() { CS_PopupOutOfLight->Open(); }
  void ShowPopupWin() { CS_PopupWin->Open(); }
  void ShowPopupSetting() { CS_PopupSetting->Open(); }
  void ShowPopupRewardChest() { CS_PopupRewardChest->Open(); }

  // The prompt to leave the safe zone.
  void ShowBeginCombatScene();
  void ShowEndBeginCombatScene();

  void CloseAllPanel() { GameplayPanel->Close(); }
  void CloseAllPopup();  // but for the chest's
  void OpenGameplayPanel();

  Ref<CS_GameplayPanel> GameplayPanel;
  Ref<::CS_PopupOutOfLight> CS_PopupOutOfLight;
  Ref<::CS_PopupDeath> CS_PopupDeath;
  Ref<::CS_PopupWin> CS_PopupWin;
  Ref<::CS_PopupLoading> CS_PopupLoading;
  Ref<::CS_PopupSetting> CS_PopupSetting;
  Ref<::CS_PopupRewardChest> CS_PopupRewardChest;
};

// Short for the manager, and for the heads-up display.
inline CombatScene_UIManager& Screens() { return *CombatScene_UIManager::Instance; }
inline CS_GameplayPanel& Hud() { return *Screens().GameplayPanel; }

}  // namespace combat
