#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

void NavAgent::Describe(Schema<NavAgent>& schema) {
  FIELDS(schema, agentType, speed, acceleration, stoppingDistance, turnSpeed, radius, stopped, flies);
  schema.Readout<&NavAgent::IsOnMesh>("onMesh");
  schema.Readout<&NavAgent::Destination>("destination");
  schema.Readout<&NavAgent::RemainingDistance>("remainingDistance");
}

NavAgent::NavAgent() : walker_(std::make_unique<Walker>(*this)) {}

NavAgent::~NavAgent() = default;

// On the mesh at once, since whoever switches it on usually gives it a destination next.
void NavAgent::OnEnable() {
  NavigationSystem& navigation = Use<NavigationSystem>();
  navigation.agents.Join(this);
  walker_->Locate(navigation.MeshFor(agentType));
}

void NavAgent::OnDisable() { walker_->Leave(); }

void NavAgent::SetDestination(const Vec3& point) { walker_->SetDestination(point); }

Vec3 NavAgent::Destination() const { return walker_->route.Destination().value_or(Position()); }

float NavAgent::RemainingDistance() const { return walker_->RemainingDistance(); }

bool NavAgent::IsPathPending() const { return walker_->route.IsPending(); }

bool NavAgent::IsOnMesh() const { return walker_->route.Mesh() != nullptr; }

Vec3 NavAgent::Velocity() const { return walker_->Velocity(); }

}  // namespace engine
