/*
 * Makes the silver claim component known to the engine's registry.
 */
#include "home/Register.h"

#include "home/claim/ClaimSilver.h"

namespace home {

void RegisterClaim() { Register<ClaimSilver>(); }

}  // namespace home
