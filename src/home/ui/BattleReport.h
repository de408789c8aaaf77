#pragma once

#include "home/wallet/CurrencyManager.h"

namespace home {

// Sits on the battle report, to hear its opening clip end.
class BattleReport : public Component {
 public:
  static void Describe(Schema<BattleReport>& schema) { METHODS(schema, FinishAnimation); }

  void FinishAnimation() { CurrencyManager::instance->ShowBattleReportStatistic(); }
};

}  // namespace home
