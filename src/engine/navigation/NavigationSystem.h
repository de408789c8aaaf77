#pragma once

#include <DetourProximityGrid.h>

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/NavigationSettings.h"
#include "engine/navigation/Walker.h"
#include "engine/scene/Roster.h"

namespace engine {

// For the engine's own use; game code asks Navigation and NavAgent.
class NavigationSystem : public System {
 public:
  NavigationSystem();

  void Run(Phase phase) override;

  std::shared_ptr<NavMesh> MeshFor(AgentType type);  // null while there is none

  const Asset<NavigationSettings> settings = LoadAsset<NavigationSettings>("Navigation");
  Roster<NavSurface> surfaces;
  Roster<NavAgent> agents;
  Roster<NavObstacle> obstacles;

 private:
  void LocateAgents();
  void PlanRoutes();
  void ListBlockers(float seconds);
  void WalkAgents(float seconds);

  std::vector<NavAgent*> walking_;  // within Run: those on a mesh
  std::vector<Blocker> blockers_;   // the first are those agents, in the same order
  dtProximityGrid grid_;
  std::size_t nextToRefresh_ = 0;
};

}  // namespace engine
