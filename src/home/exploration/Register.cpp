/*
 * Registers the exploration row, board and zone, the zone with VisitZone as its base.
 */
#include "home/Register.h"

#include "home/exploration/ExploreBoard.h"
#include "home/exploration/ExploreZone.h"

namespace home {

void RegisterExploration() {
  Register<StageSlot>();
  Register<ExploreBoard>();
  Register<ExploreZone, VisitZone>();
}

}  // namespace home
