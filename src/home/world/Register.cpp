/*
 * Registers the home world's components in one call. Tree is registered along with its base class
 * Obstacle, and TravelZone with Zone, while GameplayManager alone gets an explicit hook order.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/world/Axe.h"
#include "home/world/GPUInstancer.h"
#include "home/world/GameplayManager.h"
#include "home/world/SleerpMovement.h"
#include "home/world/TravelZone.h"
#include "home/world/WorldSign.h"

namespace home {

void RegisterWorld() {
  Register<GameplayManager>(HookOrder::kScene + 1);  // the wallet's entry step finds the other managers ready
  Register<TravelZone, Zone>();
  Register<Obstacle>();
  Register<Tree, Obstacle>();
  Register<Axe>();
  Register<GPUInstancer, Instances>();
  Register<SleerpMovement>();
  Register<WorldSign>();
}

}  // namespace home
