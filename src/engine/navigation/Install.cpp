#include "engine/Install.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

void InstallNavigation(Engine& engine) {
  Register<NavSurface>();
  Register<NavVolume>();
  Register<NavAgent>();
  Register<NavObstacle>();
  engine.Install(std::make_unique<NavigationSystem>());
}

}  // namespace engine
