/*
 * Runs the cycle as a chain of delayed calls: coming on books the going off, which books the next
 * warning and coming on. Both go through SetPhase, which sets isActive before Switch reads it.
 */
#include "combat/traps/Trap.h"

#include "combat/stage/CombatScene_GameManager.h"

namespace combat {

void Trap::Describe(Schema<Trap>& schema) {
  FIELDS(schema, startTime, timePeriodActive, timePeriodInactive, warningTime, Avatar, isActive);
}

void Trap::OnFirstFrame() {
  ComeOnAfter(startTime);
  SetPhase(isActive);
}

void Trap::Active() {
  Stage().DelayFunction(this, timePeriodActive, [this] { InActive(); });
  SetPhase(true);
}

void Trap::InActive() {
  ComeOnAfter(timePeriodInactive);
  SetPhase(false);
}

void Trap::SetPhase(bool active) {
  isActive = active;
  Avatar->SetBool("Active", active);
  Avatar->SetBool("Warning", false);
  Switch();
}

void Trap::ComeOnAfter(float seconds) {
  // A pause of 5 seconds with a warning of 2 shows it after 3; a warning longer than the pause
  // shows without delay.
  Stage().DelayFunction(this, std::max(seconds - warningTime, 0.0f), [this] { Avatar->SetBool("Warning", true); });
  Stage().DelayFunction(this, seconds, [this] { Active(); });
}

}  // namespace combat
