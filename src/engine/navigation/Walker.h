#pragma once

#include <span>
#include <vector>

#include "engine/navigation/Blocker.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Route.h"

namespace engine {

// The legs of a NavAgent: follows its route, stepping around what is in the way.
class Walker {
 public:
  using Blockers = std::span<const Blocker* const>;

  explicit Walker(NavAgent& agent) : agent_(agent) {}

  // Joins the mesh when it can, and follows an object that something else has moved.
  void Locate(const std::shared_ptr<NavMesh>& mesh);
  void Leave();

  void SetDestination(const Vec3& point);
  void Walk(Blockers nearby, float seconds);

  float Radius() const;
  float Reach(float seconds) const;  // how far off a blocker can matter
  float RemainingDistance();
  const Vec3& Velocity() const { return velocity_; }

  Route route;

 private:
  struct Neighbour {
    const Blocker* blocker;
    Blocker::Clearance clearance;
  };

  void LookAround(Blockers nearby);
  bool IsEndTaken() const;
  float Pace(float remaining, float seconds);
  Vec3 SteerAround(Vec3 direction, float remaining);
  Vec3 PushApart(float seconds) const;
  void Step(const Vec3& stride, const Vec3& push);
  void NoteProgress(float wanted, float made, float seconds);
  void MoveObject(bool turn, float seconds);

  NavAgent& agent_;
  std::vector<Neighbour> neighbours_;
  std::optional<Vec3> lastPlace_;  // of the object, as the walker left or found it
  bool carried_ = false;           // something else has moved the object in this frame
  bool endTaken_ = false;
  Vec3 velocity_{0};
  float pace_ = 0;  // units a second
  float side_ = 1;  // which way it goes round: 1 or -1
  float sideSecondsLeft_ = 0;
  float stuckSeconds_ = 0;
};

}  // namespace engine
