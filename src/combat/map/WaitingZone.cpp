/*
 * Counts the seconds the hunter stands on the spot and sends the share reached to observers.
 * Leaving stops the count but keeps it, and filling calls OnFilled once.
 */
#include "combat/map/WaitingZone.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "core/Observer.h"

namespace combat {

void WaitingZone::Describe(Schema<WaitingZone>& schema) {
  FIELDS(schema, ProgressZone, isPlayerInTrigger, progressTrigger);
}

void WaitingZone::OnFrame() {
  if (!isPlayerInTrigger || filled_) return;
  if (Stage().State == CombatSceneState::EndGame) return PlayerLeft();  // the stage is over, and so is the waiting
  progressTrigger += Time::Delta();
  filled_ = progressTrigger >= SecondsNeeded();
  // Testing filled_ first avoids a division by 0 when no seconds are needed.
  ProgressZone->_FillAmount = filled_ ? 1 : progressTrigger / SecondsNeeded();
  Observer::Instance->Notify(progressTopic_, ProgressZone->_FillAmount);
  if (!filled_) return;
  isPlayerInTrigger = false;
  OnFilled();
}

void WaitingZone::PlayerLeft() {
  isPlayerInTrigger = false;
  Observer::Instance->Notify(leaveTopic_);
}

}  // namespace combat
