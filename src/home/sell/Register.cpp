/*
 * Registers the selling stall together with its base class, VisitZone.
 */
#include "home/Register.h"

#include "home/sell/Sell.h"

namespace home {

void RegisterSell() { Register<Sell, VisitZone>(); }

}  // namespace home
