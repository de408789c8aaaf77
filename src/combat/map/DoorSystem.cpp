/*
 * The trigger below the door passes the hunter's coming and going on to it, and WaitingZone does
 * the counting. Once filled, the walls sink and are switched off, and the marker goes with them.
 */
#include "combat/map/DoorSystem.h"

#include "core/EventName.h"
#include "engine/render/Model.h"
#include "home/player/Player.h"

namespace combat {

namespace {

constexpr float kWallHeight = 3.31f;
constexpr float kSinkSeconds = 1;
constexpr float kPlateSeconds = 0.25f;  // the plate fades as the walls start to sink

}  // namespace

DoorSystem::DoorSystem() : WaitingZone(EventName::PlayerInDoorSystem, EventName::PlayerOutDoorSystem) {}

void DoorSystem::OnFirstFrame() {
  for (DoorSystem_Wall* wall : Owner().GetAllBelow<DoorSystem_Wall>()) lstWall.emplace_back(wall);
}

void DoorSystem::OnFilled() {
  for (const Ref<DoorSystem_Wall>& wall : lstWall) {
    const Ref<Model> model = wall->Owner().Get<Model>();
    // The tween starts from the present value, so the full height must be set first.
    model->_Height = kWallHeight;
    tween::Member(this, model, &Model::_Height, 0, kSinkSeconds).Then([wall] { wall->Owner().SetActive(false); });
  }
  After(kSinkSeconds, [this] { ProgressZone->Owner().SetActive(false); });
  // The plate is optional; what a door without one needs stands above this return.
  if (!plate) return;
  tween::Member(this, plate, &CanvasGroup::alpha, 0, kPlateSeconds).Then([plate = plate] {
    plate->Owner().SetActive(false);
  });
}

void DoorSystem_Unlock::OnContactEnter(Collider& other) {
  if (Player::Is(other)) doorSystem->PlayerEntered();
}

void DoorSystem_Unlock::OnContactExit(Collider& other) {
  if (Player::Is(other)) doorSystem->PlayerLeft();
}

}  // namespace combat
