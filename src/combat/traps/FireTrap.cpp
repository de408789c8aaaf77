/*
 * Keeps the flame and its hurting box in step through one number, the reach, which a tween drives
 * at each switch.
 */
#include "combat/traps/FireTrap.h"

namespace combat {

void FireTrap::OnCreate() {
  boxCollider = Owner().Get<BoxCollider>();
  SetReach(0);
}

void FireTrap::Switch() {
  sweep_.Cancel();
  // Starts from the box's present width, so an interrupted sweep turns back from where it is.
  sweep_ = tween::Number(this, boxCollider->Size().x, isActive ? 1 : 0, fireDuration,
                         [this](float reach) { SetReach(reach); });
}

void FireTrap::SetReach(float reach) {
  // Holds the +X end at 0.5: a reach of 0.5 puts the centre at 0.25 and the box from 0 to 0.5.
  boxCollider->SetCenter({(1 - reach) / 2, 0, 0});
  boxCollider->SetSize({reach, 1, 1});
  flame->SetActive(reach > 0);
  flame->SetLocalScale({reach, 1, 1});
}

}  // namespace combat
