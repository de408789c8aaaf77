/*
 * Keeps the player's current values in step with the saved levels. The first frame sizes and mends
 * the saved rows, derives the values and then finishes a spin that was cut off. Bought and won
 * levels both pass through GainLevel, which saves, derives the values again and redraws the stat
 * screen if there is one.
 */
#include "home/stats/StatManager.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "home/player/Player.h"
#include "home/stats/UpgradeStatList.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr int kHighestSavedLevel = 9999;  // far beyond what play reaches

Data::_Stat& Saved(int id) { return Data::RowOf(Record().stats, id); }

void FinishLightLesson() {
  if (Activity().finishPrologue != 1) return;
  // Either step being done means the lesson is over, so later light purchases change nothing here.
  if (TutorialStep::IsDone(TutorialStep::kBuyLight) || TutorialStep::IsDone(TutorialStep::kOpenStats)) return;
  TutorialStep::MarkDone(TutorialStep::kOpenStats);
  TutorialStep::End(TutorialStep::kBuyLight);
  Tutorials::instance->RunTaskFunction(TutorialStep::kCoreLoop);
  Analytics::Send("Tutorial_Step8_End");
}

}  // namespace

void StatManager::Describe(Schema<StatManager>& schema) {
  FIELDS(schema, playerStat, isRoulette, isExplore, CurrentLight, CurrentSpeed, CurrentHealth, CurrentIncome, amount);
}

void StatManager::OnCreate() {
  KeepFirstForGood(instance, this);
  Data::MainData::Load();
}

void StatManager::OnFirstFrame() {
  LoadData();
  // Comes after LoadData because it raises a level, which needs a row for each stat and levels
  // within range.
  FinishInterruptedSpin();
}

void StatManager::LoadData() {
  // Done first, so that each stat has a row and the loop below covers the new ones too.
  Data::GrowTo(Record().stats, playerStat->stats.size());
  bool mended = MoveToNearestValid(Activity().spinCount, 0, AdsCD::kDailyRewards, "The saved spin count");
  for (Data::_Stat& row : Record().stats) {
    // The |= matters: unlike ||, it still makes the call when mended is already true, so one bad
    // value does not hide the next.
    mended |= MoveToNearestValid(row.level, 0, kHighestSavedLevel, "A saved stat level");
    mended |= MoveToNearestValid(row.costLevel, 0, kHighestSavedLevel, "A saved stat's cost level");
  }
  if (mended) Record().Save();
  IniStat();
}

void StatManager::IniStat() {
  CurrentLight = ValueOf(PlayerStat::kLight);
  CurrentSpeed = ValueOf(PlayerStat::kSpeed);
  CurrentHealth = ValueOf(PlayerStat::kHealth);
  CurrentIncome = ValueOf(PlayerStat::kIncome);
  CurrencyManager::instance->SetCurrenciesIncomeValue();
  // The home player may be absent; the values are then still updated here.
  if (Player::instance) Player::instance->InitializePlayerStat();
}

void StatManager::Upgrade(int type) {
  // Read once at the start, because GainLevel may move the price on.
  const float price = PriceOf(type);
  if (isRoulette || !UIManager::CheckSilver(price)) return;
  if (type == PlayerStat::kLight) FinishLightLesson();

  AudioManager::instance->PlayUISound("Click");
  CurrencyManager::SubStractCurrency(Tag::Silver, price);
  Analytics::Send("Silver_Spent_PlayerStat", {{"Type", type}, {"Amount", price}});
  GainLevel(type);
  Analytics::Send(fmt::format("StatUpgrade_Stat_{}", type));
}

void StatManager::GainLevel(int id) {
  ++Saved(id).level;
  // The cost level stops once the price is at its ceiling, while the level itself goes on rising.
  // With a base of 100, a factor of 2 and a ceiling of 500, cost levels 0, 1 and 2 cost 100, 200
  // and 500, and 2 is the last.
  if (PriceOf(id) < static_cast<float>(playerStat->stats.at(id).maxCost)) ++Saved(id).costLevel;
  Record().Save();
  IniStat();

  if (UpgradeStatList* screen = UpgradeStatList::instance) {
    screen->IniCurrencies();
    screen->ShowStat(id);
  }
  // Runs after the save and the redraw, since both the wallet and this stat's price may have
  // changed.
  PriceCheck();
}

void StatManager::PriceCheck() const {
  const UpgradeStatList* screen = UpgradeStatList::instance;
  if (!screen) return;
  for (int id = 0; id < std::ssize(screen->statTag); ++id) {
    screen->statTag[id]->ShowAffordable(CurrencyManager::CanAfford(Tag::Silver, PriceOf(id)));
  }
}

// Values follow level and prices follow costLevel. The two are saved separately and drift apart
// once the ceiling is reached.
float StatManager::ValueOf(int id) const { return playerStat->stats.at(id).ValueAt(Saved(id).level); }

float StatManager::PriceOf(int id) const { return playerStat->stats.at(id).PriceAt(Saved(id).costLevel); }

}  // namespace home
