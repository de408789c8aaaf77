#include "home/wallet/CurrencyManager.h"

#include "core/MainData.h"
#include "home/stats/StatManager.h"

namespace {

constexpr float kStarterSilver = 24;

bool IsOpen() { return Activity().isFinishTutorialGamePlay; }

}  // namespace

void CurrencyManager::Describe(Schema<CurrencyManager>& schema) {
  FIELDS(schema, currencyList, essencesValue, runesValue, gate, essencesPerSection, runesPerSection, defeated,
         currentDistance, stageMessage);
}

float CurrencyManager::GetCurrency(int id) { return IsOpen() ? Data::RowOf(Record().currencies, id).amount : 0; }

void CurrencyManager::AddCurrency(int id, float amount) {
  if (IsOpen()) SetCurrenciesValue(id, GetCurrency(id) + amount);
}

void CurrencyManager::SubStractCurrency(int id, float amount) {
  if (IsOpen()) SetCurrenciesValue(id, std::max(GetCurrency(id) - amount, 0.0f));
}

void CurrencyManager::SetCurrenciesValue(int id, float amount) {
  Data::RowOf(Record().currencies, id).amount = amount;
  Record().Save();
}

void CurrencyManager::PlaySession() {
  Activity().playedSession = TruncateToInt(Activity().playedSession + 1.0);
  Record().Save();
}

void CurrencyManager::EnterHomeWorld() {
  Data::GrowTo(Record().currencies, currencyList->listofcurrencies.size());
  GrantStarterSilver();
  StatManager::instance->isExplore = false;
}

void CurrencyManager::GrantStarterSilver() {
  if (Activity().staterpack != 0 || !IsOpen()) return;
  Activity().staterpack = 1;
  AddCurrency(Tag::Silver, kStarterSilver);
}

void CurrencyManager::SetCurrenciesIncomeValue() { essencesValue = StatManager::instance->CurrentIncome; }
