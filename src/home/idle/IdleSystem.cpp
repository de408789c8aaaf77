/*
 * Produces essences into a capped storage over time and sells the levels that raise its rate and
 * capacity. While the game runs, OnFrame adds one second's worth per tick; after a pause or on the
 * first home visit, the time away is credited in one sum. Both go through Produce, which caps,
 * saves and redraws. Claim moves the stored amount to the wallet. The state lives in the record,
 * so it is mended before it is used.
 */
#include "home/idle/IdleSystem.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "engine/platform/Preferences.h"
#include "home/bounties/BountyManager.h"
#include "home/idle/Idle.h"
#include "home/idle/RealTime.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr double kSecondsPerMinute = 60;
constexpr float kSmallestLevelScale = 0.01f;

// Where the levels were kept before they joined the record.
constexpr const char* kOldRateKey = "IdleLevel";
constexpr const char* kOldStorageKey = "IdleStorageLevel";

float& Storage() { return Data::RowOf(Record().currencies, Tag::IdleEssences).amount; }

void AdoptOldLevels() {
  // Both old keys must be present for the levels to be adopted. Deleting them afterwards keeps a
  // later start from overwriting newer levels.
  if (!Preferences::Has(kOldRateKey) || !Preferences::Has(kOldStorageKey)) return;
  Record().idleLevel = {Preferences::GetInt(kOldRateKey), Preferences::GetInt(kOldStorageKey)};
  Preferences::Delete(kOldRateKey);
  Preferences::Delete(kOldStorageKey);
  Record().Save();
}

bool MendLevel(int& level, std::string_view what) {
  if (level != 0) return MoveToNearestValid(level, 1, IdleSystem::kTopLevel, what);
  level = 1;  // a fresh record
  return true;
}

void RefreshStation() {
  if (!Idle::instance) return;
  Idle::instance->UpdateIdleEssenciesAmount();
  Idle::instance->StateCheck();
}

}  // namespace

void IdleSystem::Describe(Schema<IdleSystem>& schema) { FIELDS(schema, idleCurrencies, time, resetTime); }

void IdleSystem::OnFirstFrame() {
  AdoptOldLevels();
  MendSavedState();
}

void IdleSystem::MendSavedState() const {
  bool mended = MendLevel(Record().idleLevel.idlelevel, "The saved idle rate level");
  mended |= MendLevel(Record().idleLevel.idlestoragelevel, "The saved idle storage level");
  // The storage level is mended before this line because the capacity is a multiple of it: a level
  // still at 0 would give a capacity of 0 and empty the storage.
  mended |= MoveToNearestValid(Storage(), 0.0f, Capacity(StorageLevel()), "The saved idle storage");
  if (mended) Record().Save();
}

// The session equal to `require` is neither locked nor producing, which leaves it to the
// introduction: with 3, session 2 is locked and 4 produces.
bool IdleSystem::IsLocked() const { return Activity().playedSession < require; }
bool IdleSystem::IsProducing() const { return Activity().playedSession > require; }

int IdleSystem::RateLevel() { return Record().idleLevel.idlelevel; }
int IdleSystem::StorageLevel() { return Record().idleLevel.idlestoragelevel; }
float IdleSystem::Stored() { return CurrencyManager::GetCurrency(Tag::IdleEssences); }

float IdleSystem::Rate(int level) const {
  const IdleCurrency& terms = idleCurrencies.at(0);
  // Essences per minute, growing by a constant factor: a base of 10 and a scale of 1.5 give 10, 15
  // and 22.5 at levels 1 to 3. The floor keeps the scale above zero.
  return terms.baseStat * std::pow(std::max(terms.levelScale, kSmallestLevelScale), static_cast<float>(level - 1));
}

float IdleSystem::Capacity(int level) const { return idleCurrencies.at(0).maxStorage * static_cast<float>(level); }

float IdleSystem::Price(int level) const {
  const IdleCurrency& terms = idleCurrencies.at(0);
  // Grows by a fixed step: 100 with 50 per level makes 200 at level 3.
  return terms.upgradePrice + terms.pricePerLevel * static_cast<float>(level - 1);
}

// --- Production ---

void IdleSystem::OnFrame() {
  if (!IsProducing() || !IsTickDue(time, resetTime)) return;
  MarkTimeCounted();
  IdleReward();
}

void IdleSystem::OnApplicationPause(bool paused) {
  // Going into a pause does nothing here; the credit is given on resuming.
  if (paused || !IsProducing() || !MeasureTimeAway()) return;
  PauseReward();
  BountyManager::instance->IdleCountDown();
  MarkTimeCounted();
  Record().Save();
}

void IdleSystem::EnterHomeWorld() {
  MendSavedState();  // the record may have been replaced since the last visit
  // The exchange marks the first visit even when nothing is produced yet, so later visits stop
  // after the mending.
  if (std::exchange(hasBeenHome_, true) || !IsProducing() || AdsCD::instance->isInGame) return;
  MarkTimeCounted();  // saved with the credit, so that a quick restart cannot count the same hours
  PauseReward();
}

void IdleSystem::IdleReward() {
  // A full storage skips the tick, which spares a save and a redraw.
  if (Stored() < Capacity(StorageLevel())) Produce(1);
}

void IdleSystem::PauseReward() { Produce(AdsCD::instance->idleTime); }

void IdleSystem::Produce(double seconds) const {
  // At 30 per minute, 120 seconds produce 60. A negative time counts as zero, so it cannot drain
  // the storage.
  const double produced = Rate(RateLevel()) / kSecondsPerMinute * std::max(seconds, 0.0);
  Storage() = static_cast<float>(std::min<double>(Storage() + produced, Capacity(StorageLevel())));
  Record().Save();
  RefreshStation();
}

// --- The station's buttons ---

void IdleSystem::Claim() {
  AudioManager::instance->PlayUISound("Click");
  // The amount is read once, before the storage is emptied, so the same number is taken, credited
  // and shown.
  if (const float amount = Stored(); amount > 0) {
    CurrencyManager::SubStractCurrencyNoAnimation(Tag::IdleEssences, amount);
    Analytics::Send("Idle_Idle Up Type_Collect Essences");
    CurrencyManager::AddCurrency(Tag::Essences, amount);
    UIManager::instance->ActivateCurrenciesInOrder({Tag::Essences}, {amount});
  }
  if (Idle::instance) Idle::instance->Init();
}

void IdleSystem::Upgrade() {
  if (!BuyLevel(Record().idleLevel.idlelevel, "Silver_Spent_IdleRate", "Idle_Upgrade_SpeedLevel_")) return;
  if (Idle::instance) Idle::instance->ShowLevels();
}

void IdleSystem::UpgradeStorage() {
  if (!BuyLevel(Record().idleLevel.idlestoragelevel, "Silver_Spent_IdleStorage", "Idle_Upgrade_Storage_Level_")) return;
  if (Idle::instance) Idle::instance->ShowLevels();
}

bool IdleSystem::BuyLevel(int& level, const char* spentEvent, const char* levelEvent) const {
  AudioManager::instance->PlayUISound("Click");
  // The price is taken at the present level, before the increase. `level` refers into the record,
  // so raising it and saving keeps the purchase, and the level event reports the new level: buying
  // at 2 charges Price(2) and reports 3.
  const float price = Price(level);
  if (!UIManager::CheckSilver(price) || level >= kTopLevel) return false;
  CurrencyManager::SubStractCurrency(Tag::Silver, price);
  Analytics::Send(spentEvent, {{"Amount", price}});
  ++level;
  Record().Save();
  Analytics::Send(fmt::format("{}{}", levelEvent, level));
  return true;
}

}  // namespace home
