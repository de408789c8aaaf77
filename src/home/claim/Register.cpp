#include "home/Register.h"

#include "home/claim/ClaimSilver.h"

void RegisterClaim() { Register<ClaimSilver>(); }
