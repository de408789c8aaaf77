#include "home/Register.h"

#include "home/exploration/ExploreZone.h"

void RegisterExploration() { Register<ExploreZone, VisitZone>(); }
