/*
 * Shows the idle station and its panel, while IdleSystem keeps the levels, prices and production.
 * OnCreate hands over the session count at which the station is introduced; OnFirstFrame places
 * it, lets IdleSystem credit the time away and then draws the panel. The buttons call IdleSystem,
 * which calls back here to redraw what changed.
 */
#include "home/idle/Idle.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "home/idle/IdleSystem.h"
#include "home/ui/Amounts.h"
#include "home/wallet/CurrencyManager.h"
#include "home/world/GameplayManager.h"

namespace home {

namespace {

constexpr int kRateRow = 0;
constexpr int kStorageRow = 1;

constexpr int kEmptyLook = 0;
constexpr int kLowLook = 1;
constexpr int kHighLook = 2;

constexpr float kIntroductionDelaySeconds = 1;
constexpr float kIntroductionSeconds = 1.5f;

IdleSystem& Income() { return *IdleSystem::instance; }
float Capacity() { return Income().Capacity(IdleSystem::StorageLevel()); }
bool CanRaise(int level) { return CurrencyManager::CanAfford(Tag::Silver, Income().Price(level)); }

}  // namespace

void Idle::Describe(Schema<Idle>& schema) {
  FIELDS(schema, require, component, spots, state, isFull, visibleTarget, Indicator);
  FIELDS(schema, idleUpgrade, idleUpgradeIcon, idleUpgradeTypeName, idleUpgradeDescription, collectButton,
         CurrentEssenciesAmount, EssenciesSlider, EssencesText, SilverText);
}

void Idle::OnCreate() {
  instance = this;
  // IdleSystem compares the played sessions with this number, so it is passed on before the first
  // frame asks whether anything is produced.
  Income().require = require;
}

void Idle::OnFirstFrame() {
  if (CurrencyManager::instance->essencesPerSection <= 0) UnlockIdleCheck();  // otherwise after the battle report
  StandInShownWorld();
  component->SetActive(Income().IsProducing());
  // Comes before ShowLevels because it may mend the levels and add to the storage, and the panel
  // should show the result.
  Income().EnterHomeWorld();
  AssignUpgrade();
  ShowLevels();
}

void Idle::OnFrame() {
  StandInShownWorld();
  Indicator->Track(component->IsActive() && isFull ? visibleTarget : nullptr);
}

void Idle::StandInShownWorld() {
  // The station is moved only when the shown world changes. The initial -1 matches no world id, so
  // the first call places it.
  if (world_ == Activity().currentWorld) return;
  world_ = Activity().currentWorld;
  component->SetPosition(spots.at(world_)->Position());
}

// --- The introduction ---

void Idle::UnlockIdleCheck() {
  // The session is compared first, so a call in another session leaves the flag unset. Once the
  // flag is set, further calls cannot start a second introduction.
  if (Activity().playedSession != require || std::exchange(introducing_, true)) return;
  After(kIntroductionDelaySeconds, [this] { Introduction(); });
}

void Idle::Introduction() {
  GameplayManager::instance->LookAt(*component);
  component->SetActive(true);
  AudioManager::instance->PlayUISound("Unlock");
  Start(FinishIntroduction());
}

Routine Idle::FinishIntroduction() {
  co_await Seconds(kIntroductionSeconds);
  GameplayManager::instance->GoBack();
  CurrencyManager::PlaySession();  // one past `require` sets the production going
}

// --- The look and the panel ---

void Idle::Init() {
  StateCheck();
  UpdateIdleEssenciesAmount();
  UpdateCureenciesText();
}

void Idle::StateCheck() {
  const float stored = IdleSystem::Stored();
  // With a capacity of 100, a store of 0 looks empty, 49 low and 50 high; isFull turns true only
  // at 100.
  const int filledLook = stored < Capacity() / 2 ? kLowLook : kHighLook;
  const int look = stored > 0 ? filledLook : kEmptyLook;
  for (int i = 0; i < std::ssize(state); ++i) state[i]->SetActive(i == look);
  isFull = stored >= Capacity();
}

void Idle::UpdateIdleEssenciesAmount() {
  EssenciesSlider->SetMaxValue(Capacity());
  EssenciesSlider->SetValue(IdleSystem::Stored());
  CurrentEssenciesAmount->text = FormatWhole(IdleSystem::Stored()) + "/" + FormatShortest(Capacity());
}

void Idle::UpdateCureenciesText() {
  EssencesText->text = FormatCurrency(CurrencyManager::GetCurrency(Tag::Essences));
  SilverText->text = FormatCurrency(CurrencyManager::GetCurrency(Tag::Silver));
}

void Idle::AssignUpgrade() {
  // The icons, names and descriptions are read by the row's index, so each list needs an entry for
  // every row. Called once, as each call would add the button handlers again.
  for (std::size_t i = 0; i < idleUpgrade.size(); ++i) {
    idleUpgrade[i]->icon->sprite = idleUpgradeIcon.at(i);
    idleUpgrade[i]->typeName->text = idleUpgradeTypeName.at(i);
    idleUpgrade[i]->description->text = idleUpgradeDescription.at(i);
  }
  collectButton.at(0)->onClick.Add(this, [] { Income().Claim(); });
  idleUpgrade.at(kRateRow)->Upgrade_bttn->onClick.Add(this, [] { Income().Upgrade(); });
  idleUpgrade.at(kStorageRow)->Upgrade_bttn->onClick.Add(this, [] { Income().UpgradeStorage(); });
}

void Idle::ShowLevels() {
  Init();
  UpdateCollectText();
  UpdateStorageText();
  PriceCheck();
  // Comes last so that a row at its top level ends in the maxed look, after the steps above have
  // filled in a next level and a price.
  CheckLevel();
}

void Idle::UpdateCollectText() {
  const int level = IdleSystem::RateLevel();
  // Shows the present value beside that of the next level, with the price of getting there.
  idleUpgrade.at(kRateRow)->Show(Income().Rate(level), Income().Rate(level + 1), Income().Price(level));
}

void Idle::UpdateStorageText() {
  const int level = IdleSystem::StorageLevel();
  idleUpgrade.at(kStorageRow)->Show(Income().Capacity(level), Income().Capacity(level + 1), Income().Price(level));
}

void Idle::PriceCheck() {
  idleUpgrade.at(kRateRow)->ShowAffordable(CanRaise(IdleSystem::RateLevel()));
  idleUpgrade.at(kStorageRow)->ShowAffordable(CanRaise(IdleSystem::StorageLevel()));
}

void Idle::CheckLevel() {
  if (IdleSystem::RateLevel() >= IdleSystem::kTopLevel) MaxedCollect();
  if (IdleSystem::StorageLevel() >= IdleSystem::kTopLevel) MaxedStorage();
}

void Idle::MaxedCollect() { idleUpgrade.at(kRateRow)->ShowMaxed(); }
void Idle::MaxedStorage() { idleUpgrade.at(kStorageRow)->ShowMaxed(); }

}  // namespace home
