#include "home/stats/Upgrade.h"

#include "core/MainData.h"
#include "home/stats/UpgradeStatList.h"
#include "home/ui/UIManager.h"
#include "services/remote/Analytics.h"

namespace {

constexpr int kLampTask = 2;

}  // namespace

void Upgrade::Act() {
  if (Data::RowOf(Record().tasks, kLampTask).isDone && Activity().finishPrologue == 1) {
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
