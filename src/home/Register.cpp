/*
 * Registers this folder's components and then calls each subfolder's function. Player and Zone
 * precede the types that name them, and VisitZone precedes RegisterBounties, which names it.
 */
#include "home/Register.h"

#include "home/player/PlayerSafeZone.h"
#include "home/player/VisitZone.h"

namespace home {

void RegisterHome() {
  Register<Player>();
  Register<PlayerSafeZone, Player>();
  Register<Zone>();
  Register<VisitZone, Zone>();

  RegisterWallet();
  RegisterStats();
  RegisterWeapons();
  RegisterHomeUi();
  RegisterTutorial();
  RegisterExploration();
  RegisterIdle();
  RegisterBounties();
  RegisterClaim();
  RegisterDaily();
  RegisterWorld();
  RegisterPlots();
  RegisterPortals();
  RegisterSell();
}

}  // namespace home
