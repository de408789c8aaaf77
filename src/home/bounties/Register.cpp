/*
 * Registers the bounty components; RegisterHome calls this after registering VisitZone, which
 * BountyZone names.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/bounties/BountyBoard.h"
#include "home/bounties/BountyManager.h"
#include "home/bounties/BountyZone.h"

namespace home {

void RegisterBounties() {
  Register<BountyManager>(HookOrder::kLasting);
  Register<BossSlot>();
  Register<BountyBoard>();
  Register<BountyZone, VisitZone>();
}

}  // namespace home
