/*
 * Acts on the first DropHandle that reports standing still during a visit.
 */
#include "home/player/VisitZone.h"

#include "core/Observer.h"

namespace home {

void VisitZone::OnFirstFrame() {
  Observer::Instance->AddObserver(EventName::DropHandle, this, &VisitZone::PlayerDropInput);
}

void VisitZone::PlayerDropInput(bool moving) {
  if (moving || !isPlayerInZone || showUI) return;
  // Set before Act, so a notice posted from within it cannot start it again.
  showUI = true;
  Act();
}

}  // namespace home
