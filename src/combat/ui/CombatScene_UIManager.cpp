/*
 * Opens and closes the scene's screens by plain calls on references that Describe registers; the
 * safe zone prompt is instead a pair of animations on the manager's own object.
 */
#include "combat/ui/CombatScene_UIManager.h"

namespace combat {

void CombatScene_UIManager::Describe(Schema<CombatScene_UIManager>& schema) {
  FIELDS(schema, GameplayPanel, CS_PopupOutOfLight, CS_PopupDeath, CS_PopupWin, CS_PopupLoading, CS_PopupSetting,
         CS_PopupRewardChest);
}

void CombatScene_UIManager::ShowBeginCombatScene() { Ref(Owner().Get<Animator>())->Play("BeginScene"); }

void CombatScene_UIManager::ShowEndBeginCombatScene() { Ref(Owner().Get<Animator>())->Play("EndBeginScene"); }

void CombatScene_UIManager::CloseAllPopup() {
  // The chest's popup is left out because its Close counts as an answer: a waiting chest would be
  // opened undoubled.
  const std::array<BasePopUp*, 5> popups{CS_PopupOutOfLight, CS_PopupDeath, CS_PopupWin, CS_PopupLoading,
                                         CS_PopupSetting};
  for (BasePopUp* popup : popups) popup->Close();
}

void CombatScene_UIManager::OpenGameplayPanel() {
  CloseAllPanel();
  CloseAllPopup();
  GameplayPanel->Open();
}

}  // namespace combat
