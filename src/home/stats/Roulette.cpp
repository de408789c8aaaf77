// The stat manager's daily roulette, which gives a level away.

#include <numeric>

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "engine/platform/Preferences.h"
#include "home/stats/StatManager.h"
#include "home/stats/UpgradeStatList.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"

namespace home {

namespace {

constexpr std::array kPercentByRank{70, 15, 10, 5};  // lowest level first
constexpr float kStepSeconds = 0.25f;

// The stat that the running spin has drawn. It is stored with the payment, so that quitting cannot lose the level.
// The spin is taken off the day's count in the same save: a spin that a quit cuts off belongs to the day it was begun
// on, and finishing it at the next start takes nothing from a new day's spins.
constexpr const char* kSpinUnderWay = "SpinUnderWay";

// The home world may be gone before a spin is over: nothing below counts on its screen or its sound.
StatTag* RowOnScreen(int id) {
  if (!UpgradeStatList::instance) return nullptr;
  return UpgradeStatList::instance->statTag.at(id);
}

void Announce(const Stat& stat) {
  if (!UIManager::instance) return;
  AudioManager::instance->PlayUISound("LevelUp");
  UIManager::instance->ShowPopup(stat.name + " LEVEL UP ");  // meant, with the blank at the end
}

bool PayCrystal(float price) {
  if (!UIManager::CheckCrystal(price)) return false;
  CurrencyManager::SubStractCurrency(Tag::Crystal, price);
  if (UpgradeStatList::instance) UpgradeStatList::instance->IniCurrencies();
  return true;
}

}  // namespace

int StatManager::SpinsLeft() {
  return Activity().spinCount + (instance && instance->isRoulette ? 1 : 0);  // a running spin shows as left until won
}

bool StatManager::CheckSpinsLeft() {
  if (SpinsLeft() > 0) return true;
  UIManager::instance->ShowPopup("Comeback next day");
  return false;
}

Routine StatManager::StartRoulette(int requireGem) {
  if (isRoulette || !CheckSpinsLeft()) co_return;  // the last spin may have ended during the video
  if (requireGem == kPaidSpin && !PayCrystal(static_cast<float>(amount))) co_return;
  isRoulette = true;
  const int drawn = RandomStat();
  Preferences::SetInt(kSpinUnderWay, drawn);
  Activity().spinCount -= 1;
  Record().Save();

  const int lastRow = static_cast<int>(playerStat->stats.size()) - 1;
  for (int id = 0; id <= lastRow; ++id) {
    if (StatTag* row = RowOnScreen(id)) row->Flash();
    co_await Seconds(kStepSeconds);
  }
  if (StatTag* row = RowOnScreen(drawn)) {
    drawn == lastRow ? row->Light() : row->Flash();  // the last row is still in the middle of its flash
  }
  UpgradeRandom(drawn);
}

void StatManager::FinishInterruptedSpin() {
  if (!Preferences::Has(kSpinUnderWay)) return;
  int drawn = Preferences::GetInt(kSpinUnderWay);
  MoveToNearestValid(drawn, 0, static_cast<int>(playerStat->stats.size()) - 1, "The stat of an unfinished spin");
  UpgradeRandom(drawn);
}

int StatManager::RandomStat() const {
  int roll = Random::Range(0, 100);
  std::vector<int> ids(playerStat->stats.size());
  std::iota(ids.begin(), ids.end(), 0);
  std::ranges::stable_sort(ids, {}, [](int id) { return Data::RowOf(Record().stats, id).level; });

  std::size_t rank = 0;
  while (roll >= kPercentByRank.at(rank)) roll -= kPercentByRank[rank++];
  return ids.at(rank);
}

void StatManager::UpgradeRandom(int type) {
  isRoulette = false;
  Preferences::Delete(kSpinUnderWay);
  GainLevel(type);
  Announce(playerStat->stats.at(type));
  if (UpgradeStatList::instance) UpgradeStatList::instance->ShowSpins();
}

}  // namespace home
