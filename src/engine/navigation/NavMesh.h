#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// All that a build needs, so that it can run on another thread. Outlines are lists of (x, z).
struct NavMeshPlan {
  using Outline = std::vector<Vec2>;

  std::vector<Outline> floors;   // convex
  std::vector<Outline> blocked;  // convex
  Outline border;                // of any shape; may be empty
  float cellSize = 0;
  float agentRadius = 0;
};

// Walkable polygons at y = 0.
class NavMesh {
 public:
  struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
  };

  explicit NavMesh(const NavMeshPlan& plan);  // throws when nothing is walkable

  std::optional<Spot> Nearest(const Vec3& point, float reach) const;  // heights are ignored

  dtNavMeshQuery query;
  dtQueryFilter filter;

 private:
  dtNavMesh mesh_;
};

}  // namespace engine
