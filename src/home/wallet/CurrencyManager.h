#pragma once

#include "home/wallet/CurrencyList.h"
#include "home/wallet/Tag.h"

namespace home {

// The wallet: the one place where balances are read and changed. They live in the saved record, and every change is
// saved at once. It also carries what a stage and the home world hand each other.
class CurrencyManager : public Component {
 public:
  static inline Ref<CurrencyManager> instance;

  static void Describe(Schema<CurrencyManager>& schema);
  void OnCreate() override { KeepFirstForGood(instance, this); }

  // Until the tutorial stage is finished every balance reads as 0, and only SetCurrenciesValue changes one.
  // Subtracting stops at 0.
  static float GetCurrency(int id);
  static bool CanAfford(int id, float price) { return GetCurrency(id) >= price; }

  // The top bar counts to the new balance.
  static void AddCurrency(int id, float amount);
  static void SubStractCurrency(int id, float amount);

  // It shows the new balance at once.
  static void AddCurrencyZone(int id, float amount);
  static void SubStractCurrencyZone(int id, float amount);
  static void SetCurrenciesValue(int id, float amount);

  // It is left as it is.
  static void AddCurrencyNoAnimation(int id, float amount);
  static void SubStractCurrencyNoAnimation(int id, float amount);

  // These move a counter and no balance.
  void AddCurrencyAnimation(int id, float amount);
  void AddCurrencyAfterSession(int type, float from, float to);

  static void PlaySession();

  // GameplayManager calls this once on every entry to the home world.
  void EnterHomeWorld();
  void SetCurrenciesIncomeValue();

  // Sums up the last stage; see AfterStage.cpp.
  void LoadCurrencyData();
  void ShowBattleReportStatistic();

  Ref<CurrencyList> currencyList;
  float essencesValue = 0;    // silver for one essence
  float runesValue = 0;       // silver for one rune
  static inline float x = 0;  // what AddCurrencyAnimation counts on from

  // To the stage.
  int gate = 0;  // the stage played is gate + 1

  // From the last stage.
  float essencesPerSection = 0;
  float runesPerSection = 0;
  int defeated = 0;
  float currentDistance = 0;  // 0 at the safe zone, 1 at the arena; not clamped
  std::string stageMessage;   // for the home world to show; empty unless the stage could not be played

 private:
  void MendBalances() const;
  void ShowStageMessage();

  void ShowHaul() const;
  bool IsReportPaced() const;
  float BestDistance() const;
  Routine PlayStatistics();
};

}  // namespace home
