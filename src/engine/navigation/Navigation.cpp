#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationSystem.h"

namespace engine {

AgentType AgentType::Named(const std::string& name) { return ReadAs<AgentType>(Value::OfText(name)); }

void Codec<AgentType>::Read(const Value& value, const Binder& /*binder*/, AgentType& type) {
  const auto& types = Use<NavigationSystem>().settings->agentTypes;
  const auto found = std::ranges::find_if(types, [&](const auto& entry) { return entry.first == value.Text(); });
  if (found == types.end()) value.Fail("there is no agent type " + value.Text());
  type.index = static_cast<int>(found - types.begin());
}

Value Codec<AgentType>::Dump(const AgentType& type) {
  return Value::OfText(Use<NavigationSystem>().settings->agentTypes.at(type.index).first);
}

std::optional<Vec3> Navigation::Sample(const Vec3& point, float maxDistance, std::optional<AgentType> type) {
  NavigationSystem& navigation = Use<NavigationSystem>();
  std::optional<Vec3> nearest;
  for (AgentType each; each.index < std::ssize(navigation.settings->agentTypes); ++each.index) {
    const std::shared_ptr<NavMesh> mesh = !type || type == each ? navigation.MeshFor(each) : nullptr;
    const std::optional<NavMesh::Spot> spot = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
    if (!spot || glm::distance(spot->point, point) > maxDistance) continue;
    nearest = spot->point;
    maxDistance = glm::distance(spot->point, point);
  }
  return nearest;
}

}  // namespace engine
