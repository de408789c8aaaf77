#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/stats/StatManager.h"
#include "home/stats/Upgrade.h"
#include "home/stats/UpgradeStatList.h"

namespace home {

void RegisterStats() {
  Register<PlayerStat>();
  Register<StatManager>(HookOrder::kLasting - 1);  // it reads the record anew, before anyone else looks at that
  Register<StatTag>();
  Register<UpgradeStatList>();
  Register<Upgrade, VisitZone>();
}

}  // namespace home
