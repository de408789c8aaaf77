/*
 * Starts the vampire in his idle state, handles the marker that announces the ring of shots, and
 * sends him up out of view at his death.
 */
#include "enemies/bosses/vampire/Vampire.h"

#include "core/pools/ObjectPooling.h"

namespace combat {

namespace {

constexpr float kRingMarkerHeight = 0.2f;
constexpr float kFlightHeight = 50;
constexpr float kFlightSeconds = 4;
constexpr float kCameraFollowsSeconds = 0.5f;

}  // namespace

void Vampire::Describe(Schema<Vampire>& schema) {
  FIELDS(schema, firePoint);
  METHODS(schema, Attack2_Prepare_End, Attack2, Attack3_Prepare_End, Attack3_End_Prepare, Attack3_End, FlyUp);
}

void Vampire::OnCreate() {
  VampireBase::OnCreate();
  ChangeState(idle_State);
}

void Vampire::AnimDie() {
  VampireBase::AnimDie();
  // Death can fall between the two clip events that show and remove the marker, and then
  // Attack3_End may not come.
  PutAway(currentIndicator);
}

void Vampire::Attack3_End_Prepare() {
  currentIndicator = &ObjectPooling::Take<DangerMarker>("Prefabs/Bullets/Vampire_Attack3_Indicator_End");
  currentIndicator->Init(Position() + kUp * kRingMarkerHeight);
}

void Vampire::Attack3_End() {
  currentState.TriggerEvent(State_EventName::Vampire_Attack3_End);
  PutAway(currentIndicator);
}

void Vampire::FlyUp() {
  tween::MoveY(this, Owner(), Position().y + kFlightHeight, kFlightSeconds).With(Ease::InQuad);
  // By then the slow start of the flight has lifted him less than one unit of the 50.
  After(kCameraFollowsSeconds, [this] { LeaveCamera(); });
}

}  // namespace combat
