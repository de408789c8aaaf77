#include "home/stats/StatManager.h"

#include "core/MainData.h"
#include "home/player/Player.h"
#include "home/wallet/CurrencyManager.h"

void StatManager::Describe(Schema<StatManager>& schema) {
  FIELDS(schema, playerStat, isRoulette, isExplore, CurrentLight, CurrentSpeed, CurrentHealth, CurrentIncome);
}

void StatManager::OnCreate() {
  KeepFirstForGood(instance, this);
  Data::MainData::Load();
}

void StatManager::LoadData() {
  Data::GrowTo(Record().stats, playerStat->stats.size());
  IniStat();
}

void StatManager::IniStat() {
  CurrentLight = ValueOf(PlayerStat::kLight);
  CurrentSpeed = ValueOf(PlayerStat::kSpeed);
  CurrentHealth = ValueOf(PlayerStat::kHealth);
  CurrentIncome = ValueOf(PlayerStat::kIncome);
  CurrencyManager::instance->SetCurrenciesIncomeValue();
  if (Player::instance) Player::instance->InitializePlayerStat();
}

float StatManager::ValueOf(int id) const {
  return playerStat->stats.at(id).ValueAt(Data::RowOf(Record().stats, id).level);
}
