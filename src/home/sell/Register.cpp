#include "home/Register.h"

#include "home/sell/Sell.h"

void RegisterSell() { Register<Sell, VisitZone>(); }
