// The wallet's part in a homecoming: mission progress, the counters, and the battle report.

#include "core/MainData.h"
#include "core/utilities/NearestValid.h"
#include "engine/platform/Preferences.h"
#include "home/daily/Mission.h"
#include "home/ui/UIManager.h"
#include "home/wallet/CurrencyManager.h"
#include "services/ads/AdsCD.h"

namespace home {

namespace {

constexpr int kSessionsBeforePacing = 6;
constexpr const char* kPacingBegun = "PrecheckInterstitial";

constexpr float kDistanceSeconds = 0.75f;
constexpr float kStepSeconds = 0.5f;  // of each pop and count that follows
constexpr float kClaimButtonSeconds = 0.75f;

void AdvanceMission(int mission, float amount) {
  Data::RowOf(Record().dailyMissionTask, mission).progress += amount;
  Record().Save();
}

// Changes what is shown, not what is saved: a balance of 120 with 20 held back reads 100.
void ShowBalance(int id, float heldBack = 0) {
  UIManager::instance->UpdateCurrencyUIText(id, CurrencyManager::GetCurrency(id) - heldBack);
}

void CreditPendingCrystal() {
  const float pending = CurrencyManager::GetCurrency(Tag::PendingCrystal);
  // While the wallet is closed GetCurrency gives 0, so this also returns before
  // SetCurrenciesValue, which writes regardless, could wipe the pending sum.
  if (pending <= 0) return;
  CurrencyManager::AddCurrency(Tag::Crystal, pending);
  CurrencyManager::SetCurrenciesValue(Tag::PendingCrystal, 0);
}

void OpenReport() { UIManager::instance->BattleRewardPopup->SetActive(true); }

void RunDistance(UIManager& ui, float distance) {
  tween::Number(&ui, 0, distance, kDistanceSeconds, [&ui](float value) {
    // The distance is a fraction of the way: 0.42 reads 42%, and the text stops at 100% however
    // far the value runs.
    ui.distance->text = FormatWhole(std::min(value * 100, 100.0f)) + "%";
    ui.distanceTracking->SetValue(value);
  });
}

// The unit is held as a bare pointer until the count ends, so pass a string literal. Zero is
// written at once, so that no old number shows before the first tick.
void CountUp(Text& text, float amount, const char* unit = "") {
  const auto show = [&text, unit](float value) { text.text = FormatWhole(value) + unit; };
  show(0);
  tween::Number(&text, 0, amount, kStepSeconds, show);
}

}  // namespace

// Goes as far as the player's progress allows: nothing before the prologue is finished, plain
// balances while finishTutorial is 0, and missions, pending crystal and the report once it is 1.
void CurrencyManager::LoadCurrencyData() {
  Log::Info("Load Currency Data");
  if (Activity().finishPrologue != 1) return;
  if (Activity().finishTutorial == 0 && UIManager::instance) {
    for (const int id : {Tag::Crystal, Tag::Silver, Tag::Essences, Tag::Runes}) ShowBalance(id);
  }
  if (Activity().finishTutorial != 1) return;

  AdvanceMission(Mission::kKills, static_cast<float>(defeated));
  if (!UIManager::instance) return;
  // Comes before ShowHaul, so that the crystal counter already includes it.
  CreditPendingCrystal();
  ShowHaul();
  if (essencesPerSection <= 0) return;

  AdvanceMission(Mission::kEssences, essencesPerSection);
  if (IsReportPaced()) {
    AdsCD::instance->ShowAdsInterstitial(OpenReport);
  } else {
    OpenReport();
  }
}

// The counters hold the haul back until it is claimed. Without essences there is no report, so nothing to wait for.
void CurrencyManager::ShowHaul() const {
  const bool reported = essencesPerSection > 0;
  ShowBalance(Tag::Crystal);
  ShowBalance(Tag::Silver);
  ShowBalance(Tag::Essences, reported ? essencesPerSection : 0);
  ShowBalance(Tag::Runes, reported ? runesPerSection : 0);

  const UIManager& ui = *UIManager::instance;
  ui.currencies.at(UIManager::kEssencesGroup)->SetActive(reported);
  ui.currencies.at(UIManager::kRunesGroup)->SetActive(runesPerSection > 0);
  // Scaled to nothing here, for PlayStatistics to grow the groups that were left switched on.
  for (Object* group : ui.currencies) group->SetLocalScale(0);
}

// Plan B spares a player until he has come back from a stage beyond the first, and remembers when he has.
bool CurrencyManager::IsReportPaced() const {
  if (!AdsCD::instance || Activity().playedSession < kSessionsBeforePacing) return false;
  if (!AdsCD::instance->isPlanB) return true;
  if (!Data::RowOf(Record().gates, 0).isComplete) return false;
  // With the first gate complete, a return from gate 0 is not paced until the player has once come
  // back from gate 1 or later; from then on the saved mark makes every gate count.
  if (gate >= 1) Preferences::SetInt(kPacingBegun, 1);
  return Preferences::GetInt(kPacingBegun) == 1;
}

float CurrencyManager::BestDistance() const {
  // With at least one row the range below is never empty. The copy is moved into it, not gate
  // itself: with 3 rows, gate 7 reads row 2.
  Data::GrowTo(Record().gates, 1);
  int row = gate;
  MoveToNearestValid(row, 0, static_cast<int>(Record().gates.size()) - 1, "The last stage's gate");
  return Record().gates.at(row).best;
}

// The interface runs it, so that it ends with the scene.
void CurrencyManager::ShowBattleReportStatistic() { UIManager::instance->Start(PlayStatistics()); }

// Plays the report in steps, each waiting out the one before: 0.75 seconds of distance, then three
// steps of 0.5. The claim button starts to grow after 2.25 seconds and can be pressed after 3.
Routine CurrencyManager::PlayStatistics() {
  UIManager& ui = *UIManager::instance;
  const float best = BestDistance();
  // Equalling the best counts as a best run too.
  const bool bestRun = currentDistance >= best;
  RunDistance(ui, std::max(bestRun ? best : currentDistance, 0.0f));
  co_await Seconds(kDistanceSeconds);

  if (bestRun) ui.PopIn(*ui.bestTag, kStepSeconds);
  ui.enemiesAmount->Owner().SetActive(true);
  CountUp(*ui.enemiesAmount, static_cast<float>(defeated), " Monsters");
  co_await Seconds(kStepSeconds);

  // CountUp has taken its own copy by now. The essences and runes are not cleared here, because
  // CloseBattleRewardPopup still tests them.
  defeated = 0;
  for (Object* group : ui.currencies) {
    // PopIn would switch on a group that ShowHaul had switched off for having nothing to show.
    if (group->IsActiveSelf()) ui.PopIn(*group, kStepSeconds);
  }
  co_await Seconds(kStepSeconds);

  CountUp(*ui.currenciesAmount_text.at(UIManager::kEssencesGroup), essencesPerSection);
  CountUp(*ui.currenciesAmount_text.at(UIManager::kRunesGroup), runesPerSection);
  co_await Seconds(kStepSeconds);

  ui.PopIn(ui.ClaimBattleReward->Owner(), kClaimButtonSeconds).Then([&ui] {
    ui.ClaimBattleReward->interactable = true;
  });
}

}  // namespace home
