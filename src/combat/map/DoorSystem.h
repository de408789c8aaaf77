#pragma once

#include "combat/map/WaitingZone.h"
#include "engine/ui/CanvasGroup.h"

namespace combat {

// Marks a piece of wall below a door; it carries a Model.
class DoorSystem_Wall : public Component {};

// A door whose walls sink once its spot has filled.
class DoorSystem : public WaitingZone {
 public:
  DoorSystem();
  static void Describe(Schema<DoorSystem>& schema) { FIELDS(schema, timeOpenDoor, lstWall, plate); }
  void OnFirstFrame() override;

  float timeOpenDoor = 0;  // seconds
  std::vector<Ref<DoorSystem_Wall>> lstWall;
  Ref<CanvasGroup> plate;  // what the spot asks; it goes as the door opens

 private:
  float SecondsNeeded() const override { return timeOpenDoor; }
  void OnFilled() override;
};

// The door's trigger, somewhere below it.
class DoorSystem_Unlock : public Component {
 public:
  void OnCreate() override { doorSystem = Owner().GetInParents<DoorSystem>(); }
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  Ref<DoorSystem> doorSystem;
};

}  // namespace combat
