#include "engine/navigation/NavSurface.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kFloorTolerance = 0.1f;  // units from y = 0 within which a collider's top is floor

// Asking a virtual clock's build whether it is done waits for it, so it gets a head start.
constexpr int kFramesBeforeAsking = 6;

NavMeshPlan::Outline OutlineOf(const NavVolume& volume) {
  NavMeshPlan::Outline outline;
  for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
    const Vec3 point = volume.Owner().ToWorld(volume.center + corner * volume.size / 2.0f);
    outline.emplace_back(point.x, point.z);
  }
  return outline;
}

// Not by IsRunning: a surface may be switched on in the same breath as what it surveys.
template <class T>
std::vector<T*> AllEnabled() {
  std::vector<T*> all = World::Current().Root().GetAllBelow<T>();
  std::erase_if(all, [](const T* component) { return !component->IsEnabled(); });
  return all;
}

}  // namespace

void NavSurface::Describe(Schema<NavSurface>& schema) {
  FIELDS(schema, agentType, layers, outline);
  schema.Readout<&NavSurface::IsBuilt>("built");
}

void NavSurface::OnEnable() {
  Use<NavigationSystem>().surfaces.Join(this);
  mesh_.reset();
  framesWaited_ = 0;
  building_.emplace([plan = Survey()] { return std::make_shared<NavMesh>(plan); });
}

NavMeshPlan NavSurface::Survey() const {
  const NavigationSettings& settings = *Use<NavigationSystem>().settings;
  const NavigationSettings::AgentSize& agent = settings.agentTypes.at(agentType.index).second;
  NavMeshPlan plan{.cellSize = settings.cellSize, .agentRadius = agent.radius};
  if (outline) plan.border = outline->WorldPoints();
  for (const Collider* collider : AllEnabled<Collider>()) {
    const Object& object = collider->Owner();
    if (collider->isTrigger || !layers.Has(object.layer) || object.GetInParents<NavObstacle>()) continue;
    for (Footprint& footprint : collider->Footprints()) {
      if (footprint.top < -kFloorTolerance || footprint.bottom >= agent.height) continue;
      (footprint.top <= kFloorTolerance ? plan.floors : plan.blocked).push_back(std::move(footprint.corners));
    }
  }
  for (const NavVolume* volume : AllEnabled<NavVolume>()) {
    if (std::ranges::count(volume->notWalkableFor, agentType) > 0) plan.blocked.push_back(OutlineOf(*volume));
  }
  return plan;
}

void NavSurface::CollectMesh() {
  if (!building_ || ++framesWaited_ < kFramesBeforeAsking || !building_->IsDone()) return;
  try {
    mesh_ = std::exchange(building_, std::nullopt)->Take();
  } catch (const std::runtime_error& error) {
    Log::Error("{}: {}", Owner().Path(), error.what());
  }
}

void NavVolume::Describe(Schema<NavVolume>& schema) { FIELDS(schema, center, size, notWalkableFor); }

}  // namespace engine
