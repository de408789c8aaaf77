/*
 * Enrols a body with the dynamics when it is enabled, and turns a force into one fixed step's
 * impulse.
 */
#include "engine/physics/Body.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Body::Describe(Schema<Body>& schema) { FIELDS(schema, mass, gravity, kinematic); }

void Body::OnEnable() {
  Use<PhysicsSystem>().Wake();
  Use<PhysicsSystem>().dynamics.bodies.Join(this);
}

void Body::AddForce(const Vec3& force) { AddImpulse(force * Time::kFixedStep); }

}  // namespace engine
