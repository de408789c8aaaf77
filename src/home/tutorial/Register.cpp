#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/tutorial/CraftingLamp.h"
#include "home/tutorial/PrologueChest.h"
#include "home/tutorial/ProlougeProps.h"
#include "home/tutorial/coreloopUI.h"

namespace home {

void RegisterTutorial() {
  Register<Tutorials>(HookOrder::kScene + 2);  // after the managers and the wallet's entry step, before the plots
  Register<TutorialGuide>(HookOrder::kLate);
  Register<PrologueChest, Zone>();
  Register<ProlougeProps>();
  Register<CraftingLamp, Zone>();
  Register<coreloopUI>();
}

}  // namespace home
