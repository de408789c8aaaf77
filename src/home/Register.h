#pragma once

#include "core/Prelude.h"

namespace home {

// Registers the components of this folder.
void RegisterHome();

// Those of its subfolders.
void RegisterWallet();
void RegisterStats();
void RegisterWeapons();
void RegisterHomeUi();
void RegisterTutorial();
void RegisterExploration();
void RegisterIdle();
void RegisterBounties();
void RegisterClaim();
void RegisterDaily();
void RegisterWorld();
void RegisterPlots();
void RegisterPortals();
void RegisterSell();

}  // namespace home
