#include "home/stats/UpgradeStatList.h"

#include "core/MainData.h"
#include "home/stats/StatManager.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "services/remote/Analytics.h"

namespace {

void BeginLightLesson() {
  if (Activity().finishPrologue != 1 || !TutorialStep::IsDue(TutorialStep::kOpenStats)) return;
  Analytics::Send("Tutorial_Step7_End");
  Tutorials::instance->RunTaskFunction(TutorialStep::kBuyLight);
}

}  // namespace

void UpgradeStatList::OnEnable() {
  Analytics::Send("Feature_Popup_Stat_Upgrade");
  BeginLightLesson();
  StatManager::instance->PriceCheck();
}

void UpgradeStatList::OnFirstFrame() {
  if (Activity().finishPrologue != 1) return;
  IniCurrencies();
  for (int id = 0; id < std::ssize(statTag); ++id) {
    statTag[id]->UpgradeBttn->onClick.Add(this, [id] { StatManager::instance->Upgrade(id); });
    ShowStat(id);
  }
}

void UpgradeStatList::ShowStat(int id) const {
  const StatManager& stats = *StatManager::instance;
  statTag.at(id)->Show(stats.playerStat->stats.at(id), stats.ValueOf(id), stats.PriceOf(id));
}
