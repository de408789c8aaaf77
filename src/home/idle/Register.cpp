/*
 * Registers the idle station's components, two with a hook order and one with VisitZone as its
 * base.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/idle/Idle.h"
#include "home/idle/IdleSystem.h"
#include "home/idle/UpgradeIdle.h"

namespace home {

void RegisterIdle() {
  Register<IdleSystem>(HookOrder::kLasting);
  Register<IdleUpgrade>();
  Register<Idle>(HookOrder::kScene);
  Register<UpgradeIdle, VisitZone>();
}

}  // namespace home
