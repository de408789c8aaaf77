/*
 * Opens the stat screen and films the hunter during a visit, then switches that camera off on
 * leaving.
 */
#include "home/stats/Upgrade.h"

#include "core/MainData.h"
#include "home/stats/UpgradeStatList.h"
#include "home/tutorial/TutorialStep.h"
#include "home/ui/UIManager.h"
#include "services/remote/Analytics.h"

namespace home {

void Upgrade::Act() {
  // The screen stays closed until the lamp step and the prologue are done.
  if (TutorialStep::IsDone(TutorialStep::kLamp) && Activity().finishPrologue == 1) {
    UIManager::instance->ShowUIElement("Upgrade");
  }
  Analytics::Send("Feature Popup_Popup Type_Stat Upgrade");
  if (UpgradeStatList::instance) UpgradeStatList::instance->IniCurrencies();
  playermodelCamera->SetActive(true);
}

void Upgrade::Exit() {
  VisitZone::Exit();
  playermodelCamera->SetActive(false);
}

}  // namespace home
