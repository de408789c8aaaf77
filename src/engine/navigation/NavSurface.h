#pragma once

#include <memory>
#include <optional>

#include "engine/content/Project.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Background.h"

namespace engine {

class NavMesh;
struct NavMeshPlan;

// Where one type of agent can walk: the ground at y = 0, less the solid colliders and the volumes that are running when
// it is switched on. It is built in the background and is there a moment later.
class NavSurface : public Component {
 public:
  static void Describe(Schema<NavSurface>& schema);

  void OnEnable() override;
  bool IsBuilt() const { return mesh_ != nullptr; }

  AgentType agentType;
  LayerMask layers;           // of the ground and of what stands on it
  Ref<WallCollider> outline;  // when set, only what it encloses is walkable

 private:
  friend class NavigationSystem;

  NavMeshPlan Survey() const;
  void CollectMesh();

  std::optional<Background<std::shared_ptr<NavMesh>>> building_;
  int framesWaited_ = 0;
  std::shared_ptr<NavMesh> mesh_;
};

// A box that surfaces leave out.
class NavVolume : public Component {
 public:
  static void Describe(Schema<NavVolume>& schema);

  Vec3 center{0};  // both in the object's space
  Vec3 size{1};
  std::vector<AgentType> notWalkableFor;
};

}  // namespace engine
