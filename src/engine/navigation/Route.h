#pragma once

#include <DetourPathCorridor.h>

#include <memory>

#include "engine/navigation/NavMesh.h"

namespace engine {

// A place on a mesh and the way from there to a destination.
class Route {
 public:
  struct Leg {
    Vec3 toCorner{0};
    float remaining = 0;  // to the end of the way
  };

  Route();

  // Goes to the spot nearest to `point`, or off the mesh when there is none. The destination stays.
  void Join(std::shared_ptr<NavMesh> mesh, const Vec3& point);
  void Leave();
  const std::shared_ptr<NavMesh>& Mesh() const { return mesh_; }

  void SetDestination(const Vec3& point);
  const std::optional<Vec3>& Destination() const { return destination_; }
  Vec3 End() const;  // the destination, or as near as it can get

  bool IsPending() const { return pending_; }
  bool IsStale() const;  // it still leads to the destination, but perhaps the long way round
  void Plan();

  Vec3 Position() const;
  Leg NextLeg();
  void MoveTo(const Vec3& point);  // sliding along the mesh's edge

 private:
  std::shared_ptr<NavMesh> mesh_;
  dtPathCorridor corridor_;
  std::optional<Vec3> destination_;
  Vec3 plannedFor_{0};
  double plannedAt_ = 0;
  bool pending_ = false;
};

}  // namespace engine
