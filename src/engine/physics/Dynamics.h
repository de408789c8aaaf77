#pragma once

#include <memory>

#include "engine/physics/Body.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/Roster.h"

namespace engine {

// Moves the bodies. Bullet's simulation exists only while one is loose, and holds only the scenery next to them.
class Dynamics {
 public:
  Dynamics();
  ~Dynamics();

  void Step(CollisionWorld& collisions, const PhysicsSettings& settings);

  Roster<Body> bodies;

 private:
  class Simulation;

  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
