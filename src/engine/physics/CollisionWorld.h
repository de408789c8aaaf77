#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsSettings.h"

namespace engine {

// Finds running colliders by place. Each layer has a tree of its own, so a search never looks at the layers it does not
// ask for, and only what has moved is placed anew.
class CollisionWorld {
 public:
  using Pieces = std::vector<const Piece*>;
  using PiecePair = std::pair<const Piece*, const Piece*>;

  void Add(ColliderProxy& proxy);
  void Remove(ColliderProxy& proxy);
  void Queue(ColliderProxy& proxy);
  void CatchUp();

  // Candidates, going by bounds. They are valid until a collider changes.
  Pieces Within(const btDbvtVolume& bounds, LayerMask mask);
  Pieces Along(const Vec3& from, const Vec3& to, LayerMask mask);
  std::vector<PiecePair> Pairs(const PhysicsSettings& settings);

  void BeginNewSweeps();  // of the swept colliders that have none yet
  void RestartSweeps();

 private:
  // How far a tree has come from when it was last built whole.
  struct Wear {
    int leaves = 0;
    int moves = 0;
  };

  void RebuildWornTrees();
  void Place(ColliderProxy& proxy);
  void RemoveLeaves(ColliderProxy& proxy);

  std::array<btDbvt, PhysicsSettings::kLayers> trees_;
  std::array<Wear, PhysicsSettings::kLayers> wear_;
  std::vector<ColliderProxy*> queue_;
  std::vector<ColliderProxy*> swept_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
