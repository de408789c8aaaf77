#include "home/stats/UpgradeStatList.h"

#include "core/MainData.h"
#include "home/stats/StatManager.h"
#include "services/remote/Analytics.h"

namespace {

constexpr int kSellTask = 4;
constexpr int kOpenStatsTask = 5;

bool IsAwaitedByTutorial() {
  return Activity().finishPrologue == 1 && !Data::RowOf(Record().tasks, kOpenStatsTask).isDone &&
         Data::RowOf(Record().tasks, kSellTask).isDone;
}

}  // namespace

void UpgradeStatList::OnEnable() {
  Analytics::Send("Feature_Popup_Stat_Upgrade");
  if (IsAwaitedByTutorial()) Analytics::Send("Tutorial_Step7_End");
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
