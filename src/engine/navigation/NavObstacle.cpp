#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

void NavObstacle::Describe(Schema<NavObstacle>& schema) { FIELDS(schema, center, size); }

void NavObstacle::OnEnable() { Use<NavigationSystem>().obstacles.Join(this); }

}  // namespace engine
