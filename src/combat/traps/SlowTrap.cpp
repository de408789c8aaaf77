#include "combat/traps/SlowTrap.h"

#include "combat/player/PlayerCombat.h"
#include "core/Observer.h"

namespace combat {

void SlowTrap::OnFirstFrame() {
  Observer::Instance->AddObserver(EventName::PlayerEffectUpdate, this, &SlowTrap::CutSpeed);
  Trap::OnFirstFrame();
}

void SlowTrap::OnContactEnter(Collider& other) {
  if (Player::Is(other)) isPlayerIn = true;
}

void SlowTrap::OnContactExit(Collider& other) {
  if (Player::Is(other)) isPlayerIn = false;
}

// The booster manager has just worked his speed out afresh, so the cut does not pile up.
void SlowTrap::CutSpeed() {
  if (isPlayerIn && isActive) Hunter().SetSpeed(Hunter().GetSpeed() * (100 - slowPercent) / 100);
}

}  // namespace combat
