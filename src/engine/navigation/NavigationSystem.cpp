#include "engine/navigation/NavigationSystem.h"

#include <array>

#include "engine/base/Time.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

constexpr int kNewRoutesPerFrame = 8;
constexpr int kRefreshedRoutesPerFrame = 2;
constexpr int kGridEntries = 8192;
constexpr float kGridCell = 2;  // units
constexpr int kMostNeighbours = 256;

Blocker BlockerOf(const NavObstacle& obstacle) {
  const Object& object = obstacle.Owner();
  const Vec3 half = glm::abs(obstacle.size * object.WorldScale()) / 2.0f;
  const Vec3 right = Normalized(Flat(object.Rotation() * kRight));
  return {.owner = &object,
          .center = Flat(object.ToWorld(obstacle.center)),
          .right = right == Vec3(0) ? kRight : right,
          .halfSize = {half.x, half.z}};
}

}  // namespace

NavigationSystem::NavigationSystem() { grid_.init(kGridEntries, kGridCell); }

void NavigationSystem::Run(Phase phase) {
  if (phase != Phase::Navigation) return;
  surfaces.ForEach([](NavSurface& surface) { surface.Guarded([&] { surface.CollectMesh(); }); });
  LocateAgents();
  PlanRoutes();
  if (walking_.empty() || Time::Delta() <= 0) return;
  ListBlockers(Time::Delta());
  WalkAgents(Time::Delta());
}

std::shared_ptr<NavMesh> NavigationSystem::MeshFor(AgentType type) {
  std::shared_ptr<NavMesh> mesh;
  surfaces.ForEach([&](const NavSurface& surface) {
    if (!mesh && surface.agentType == type) mesh = surface.mesh_;
  });
  return mesh;
}

void NavigationSystem::LocateAgents() {
  walking_.clear();
  agents.ForEach([this](NavAgent& agent) {
    agent.walker_->Locate(MeshFor(agent.agentType));
    if (agent.IsOnMesh()) walking_.push_back(&agent);
  });
}

// Both kinds are rationed, and the turn goes round, so that a crowd that wakes at once costs no long frame.
void NavigationSystem::PlanRoutes() {
  int newRoutes = 0;
  int refreshed = 0;
  const std::size_t first = nextToRefresh_;
  for (std::size_t i = 0; i < walking_.size(); ++i) {
    const std::size_t index = (first + i) % walking_.size();
    Route& route = walking_[index]->walker_->route;
    const bool due = route.IsPending() ? newRoutes++ < kNewRoutesPerFrame
                                       : route.IsStale() && refreshed++ < kRefreshedRoutesPerFrame;
    if (!due) continue;
    route.Plan();
    nextToRefresh_ = index + 1;
  }
}

void NavigationSystem::ListBlockers(float seconds) {
  blockers_.clear();
  for (const NavAgent* agent : walking_) {
    const Walker& walker = *agent->walker_;
    blockers_.push_back({.owner = &agent->Owner(),
                         .center = walker.route.Position(),
                         .radius = walker.Radius(),
                         .isAgent = true,
                         .isAlive = true});
  }
  obstacles.ForEach([this](const NavObstacle& obstacle) { blockers_.push_back(BlockerOf(obstacle)); });
  Use<PhysicsSystem>().characters.ForEach([this](const Character& character) {
    blockers_.push_back({.owner = &character.Owner(),
                         .center = Flat(character.WorldCenter()),
                         .radius = character.WorldRadius(),
                         .isAlive = true});
  });

  grid_.clear();
  for (std::size_t i = 0; i < blockers_.size(); ++i) {
    const NavAgent* agent = i < walking_.size() ? walking_[i] : nullptr;
    if (agent && agent->flies) continue;
    const Vec3& center = blockers_[i].center;
    const Vec2 reach = blockers_[i].Reach() + (agent ? agent->speed * seconds : 0);
    grid_.addItem(static_cast<unsigned short>(i), center.x - reach.x, center.z - reach.y, center.x + reach.x,
                  center.z + reach.y);
  }
}

void NavigationSystem::WalkAgents(float seconds) {
  std::array<unsigned short, kMostNeighbours> found{};
  std::array<const Blocker*, kMostNeighbours> nearby{};
  for (std::size_t i = 0; i < walking_.size(); ++i) {
    Walker& walker = *walking_[i]->walker_;
    const Vec3 low = blockers_[i].center - walker.Reach(seconds);
    const Vec3 high = blockers_[i].center + walker.Reach(seconds);
    const int count = grid_.queryItems(low.x, low.z, high.x, high.z, found.data(), kMostNeighbours);
    for (int n = 0; n < count; ++n) nearby[n] = &blockers_[found[n]];
    walker.Walk(std::span(nearby).first(count), seconds);
    blockers_[i].center = walker.route.Position();
  }
}

}  // namespace engine
