/*
 * Measures the box, puts the hunter at its centre, and announces when he steps out. The zone then
 * switches itself off, so that coming back and leaving again doesn't announce it twice.
 */
#include "combat/map/SafeZone.h"

#include "combat/stage/CombatScene_GameManager.h"
#include "core/Observer.h"
#include "home/player/Player.h"

namespace combat {

void SafeZone::Describe(Schema<SafeZone>& schema) { FIELDS(schema, Safezone, minX, maxX, minZ, maxZ, centerPoint); }

void SafeZone::OnCreate() {
  static_cast<GroundBox&>(*this) = GroundBox::Of(Safezone, *this);
  Player::instance->Owner().SetPosition(centerPoint);
}

void SafeZone::OnContactExit(Collider& other) {
  if (!Player::Is(other) || Stage().State == CombatSceneState::EndGame) return;
  Observer::Instance->Notify(EventName::PlayerOutSafeZone);
  Owner().SetActive(false);
}

}  // namespace combat
