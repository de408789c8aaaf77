/*
 * Keeps the balances in the saved record and tells the interface about them when there is one.
 * Until isFinishTutorialGamePlay is set, balances read as 0, and adding or subtracting stores
 * nothing. The plain calls store and then count the counter up or down, the Zone calls write it at
 * once, and the NoAnimation calls leave it alone. EnterHomeWorld runs the homecoming in a fixed
 * order that starts with mending the record.
 */
#include "home/wallet/CurrencyManager.h"

#include "core/MainData.h"
#include "core/sound/AudioManager.h"
#include "core/utilities/NearestValid.h"
#include "home/idle/Idle.h"
#include "home/stats/StatManager.h"
#include "home/ui/UIManager.h"
#include "services/ads/AdsCD.h"
#include "services/remote/Analytics.h"

namespace home {

namespace {

constexpr float kStarterSilver = 24;
constexpr float kLargestBalance = 2e9f;  // still fits an int
constexpr float kCountSeconds = 0.5f;
constexpr float kQuickCountSeconds = 0.25f;

bool IsOpen() { return Activity().isFinishTutorialGamePlay; }

void Store(int id, float amount) {
  Data::RowOf(Record().currencies, id).amount = amount;
  Record().Save();
}

void ShowBalance(int id) {
  if (UIManager::instance) UIManager::instance->UpdateCurrencyUIText(id, CurrencyManager::GetCurrency(id));
}

void CountToBalance(int id, float from) {
  if (!UIManager::instance) return;
  UIManager::instance->CountCurrency(id, from, CurrencyManager::GetCurrency(id), kCountSeconds);
}

void GrantStarterSilver() {
  // Checked for being open as well, or the mark would be set while AddCurrency dropped the silver.
  // The mark is set first, so that the save inside AddCurrency carries both.
  if (Activity().staterpack != 0 || !IsOpen()) return;
  Activity().staterpack = 1;
  CurrencyManager::AddCurrency(Tag::Silver, kStarterSilver);
}

void AskForRating() {
  if (Activity().defeatBoss != 1 || Activity().haverating != 0) return;
  if (!AdsCD::instance || !AdsCD::instance->canshowfeedback || !UIManager::instance) return;
  UIManager::instance->ShowUIElement("Rating");
  Analytics::Send("Popup_Rating_Show_To_User");
  Record().Save();
}

}  // namespace

void CurrencyManager::Describe(Schema<CurrencyManager>& schema) {
  FIELDS(schema, currencyList, essencesValue, runesValue, gate, essencesPerSection, runesPerSection, defeated,
         currentDistance, stageMessage);
}

// The 0 of a closed wallet is not the saved amount, so it must not be stored back.
float CurrencyManager::GetCurrency(int id) { return IsOpen() ? Data::RowOf(Record().currencies, id).amount : 0; }

void CurrencyManager::AddCurrency(int id, float amount) {
  if (!IsOpen()) return;
  x = GetCurrency(Tag::Silver);
  // Read before the change, as the count needs its starting point: 100 plus 24 runs from 100 to
  // 124.
  const float before = GetCurrency(id);
  AddCurrencyNoAnimation(id, amount);
  CountToBalance(id, before);
}

void CurrencyManager::SubStractCurrency(int id, float amount) {
  const float before = GetCurrency(id);
  SubStractCurrencyNoAnimation(id, amount);
  CountToBalance(id, before);
}

void CurrencyManager::AddCurrencyZone(int id, float amount) {
  AddCurrencyNoAnimation(id, amount);
  ShowBalance(id);
}

void CurrencyManager::SubStractCurrencyZone(int id, float amount) {
  SubStractCurrencyNoAnimation(id, amount);
  ShowBalance(id);
  x = GetCurrency(id);
}

void CurrencyManager::SetCurrenciesValue(int id, float amount) {
  // Unlike adding and subtracting, this stores even while the wallet is closed, and takes the
  // amount as it is.
  Store(id, amount);
  if (UIManager::instance) UIManager::instance->UpdateCurrencyUIText(id, amount);
}

void CurrencyManager::AddCurrencyNoAnimation(int id, float amount) {
  if (IsOpen()) Store(id, GetCurrency(id) + amount);
}

void CurrencyManager::SubStractCurrencyNoAnimation(int id, float amount) {
  // Stops at zero: 25 from 10 leaves 0 and reports nothing, so the caller checks first whether the
  // price can be paid.
  if (IsOpen()) Store(id, std::max(GetCurrency(id) - amount, 0.0f));
}

void CurrencyManager::AddCurrencyAnimation(int id, float amount) {
  AudioManager::instance->PlayBaseSound("Sell", /*canpitch=*/true);
  if (UIManager::instance) UIManager::instance->CountCurrency(id, x, x + amount, kQuickCountSeconds);
  // Only x and the counter move here, not the record. With x at 40, two calls of 5 count 40 to 45
  // and then 45 to 50, the second starting where the first was to end even if it is cut short.
  x += amount;
}

void CurrencyManager::AddCurrencyAfterSession(int type, float from, float to) {
  if (!UIManager::instance) return;
  UIManager::instance->CountCurrency(type, from, to, kCountSeconds);
  // This changes no balance; the hauls are cleared once the count has had its time.
  After(kCountSeconds, [this] { essencesPerSection = runesPerSection = 0; });
}

void CurrencyManager::PlaySession() {
  Activity().playedSession = TruncateToInt(Activity().playedSession + 1.0);
  Record().Save();
}

void CurrencyManager::EnterHomeWorld() {
  // First, so that the steps below find their rows present and in range.
  MendBalances();
  GrantStarterSilver();
  AskForRating();
  // Read after the starter silver, so that x includes it.
  x = GetCurrency(Tag::Silver);
  LoadCurrencyData();
  if (Idle::instance) Idle::instance->Init();
  StatManager::instance->isExplore = false;
  ShowStageMessage();
}

void CurrencyManager::SetCurrenciesIncomeValue() { essencesValue = StatManager::instance->CurrentIncome; }

void CurrencyManager::MendBalances() const {
  Data::GrowTo(Record().currencies, currencyList->listofcurrencies.size());
  bool mended = false;
  for (Data::Currencies& row : Record().currencies) {
    // The call runs for every row even after one was mended, which a short-circuiting or would
    // prevent. One save then covers them all.
    mended |= MoveToNearestValid(row.amount, 0.0f, kLargestBalance, "A saved balance");
  }
  if (mended) Record().Save();
}

void CurrencyManager::ShowStageMessage() {
  // The exchange empties the message, so it is shown once; without an interface it is kept.
  if (!stageMessage.empty() && UIManager::instance) UIManager::instance->ShowPopup(std::exchange(stageMessage, ""));
}

}  // namespace home
