#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/player/PlayerSafeZone.h"
#include "home/player/Zone.h"
#include "home/stats/StatManager.h"
#include "home/wallet/CurrencyManager.h"
#include "home/weapons/WeaponManager.h"

void RegisterHome() {
  Register<Tag>(HookOrder::kLasting);
  Register<CurrencyList>();
  Register<CurrencyManager>(HookOrder::kLasting);
  Register<PlayerStat>();
  Register<StatManager>(HookOrder::kLasting - 1);  // it reads the record anew, before anyone else looks at that
  Register<WeaponList>();
  Register<WeaponManager>(HookOrder::kLasting);

  Register<Player>();
  Register<PlayerSafeZone, Player>();
  Register<Zone>();
}
