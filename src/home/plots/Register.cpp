/*
 * Registers the plot components. The two managers share the scene's hook order, and the zones name
 * their bases: UnlockBase under UnlockZone, that under VisitZone.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/plots/BaseManager.h"
#include "home/plots/BaseSign.h"
#include "home/plots/UnlockBase.h"
#include "home/plots/ZoneManager.h"

namespace home {

void RegisterPlots() {
  Register<ZoneManager>(HookOrder::kScene);
  Register<BaseManager>(HookOrder::kScene);
  Register<UnlockZone, VisitZone>();
  Register<UnlockBase, UnlockZone>();
  Register<Bases>();
  Register<BaseSign>();
}

}  // namespace home
