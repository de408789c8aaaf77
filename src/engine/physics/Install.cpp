#include "engine/Install.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void InstallPhysics(Engine& engine) {
  // Early, so that a game component's OnEnable finds the colliders of its tree.
  constexpr int kOrder = -1000;
  Register<Collider>(kOrder);
  Register<BoxCollider, Collider>();
  Register<SphereCollider, Collider>();
  Register<CapsuleCollider, Collider>();
  Register<WallCollider, Collider>();
  Register<Character, CapsuleCollider>();
  Register<Body>();
  engine.Install(std::make_unique<PhysicsSystem>());
}

}  // namespace engine
