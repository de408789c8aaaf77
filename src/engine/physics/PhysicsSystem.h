#pragma once

#include "engine/physics/Character.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Dynamics.h"

namespace engine {

// For the engine's own use; game code asks Physics.
class PhysicsSystem : public System {
 public:
  void Run(Phase phase) override {
    if (phase == Phase::Physics && settings) {
      dynamics.Step(collisions, *settings);
      contacts.Step(collisions, *settings);
    } else if (phase == Phase::Effects) {
      collisions.BeginNewSweeps();
    }
  }

  // Called by the first collider or body: a world without any reads no settings and takes no steps.
  void Wake() {
    if (!settings) settings = LoadAsset<PhysicsSettings>("Physics");
  }

  Asset<PhysicsSettings> settings;
  CollisionWorld collisions;
  Contacts contacts;
  Dynamics dynamics;
  Roster<Character> characters;
};

}  // namespace engine
