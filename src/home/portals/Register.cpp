/*
 * Registers the portal components, the manager in the scene's hook order and UnlockGate with its
 * base.
 */
#include "home/Register.h"

#include "core/HookOrder.h"
#include "home/portals/GateManager.h"
#include "home/portals/UnlockGate.h"

namespace home {

void RegisterPortals() {
  Register<GateManager>(HookOrder::kScene);
  Register<Gate>();
  Register<UnlockGate, UnlockZone>();
}

}  // namespace home
