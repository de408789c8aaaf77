#pragma once

#include <memory>

#include "engine/navigation/Navigation.h"

namespace engine {

class Walker;

// Walks its object over the surface of its type, around other agents, obstacles and characters. It joins the surface
// as soon as it can; switching it off drops its path. In a frame in which something else moves the object, it follows.
class NavAgent : public Component {
 public:
  static void Describe(Schema<NavAgent>& schema);

  NavAgent();
  ~NavAgent() override;

  void OnEnable() override;
  void OnDisable() override;

  // Heads for the nearest point that it can reach. Does nothing off the mesh; cheap enough for every frame.
  void SetDestination(const Vec3& point);
  Vec3 Destination() const;  // where it stands, when it has none

  // Along the path. 0 without one, and when it can get no nearer: someone stands there, or a door has held it up.
  float RemainingDistance() const;
  bool IsPathPending() const;
  bool IsOnMesh() const;
  Vec3 Velocity() const;

  AgentType agentType;
  float speed = 3.5f;          // units a second
  float acceleration = 40;     // units a second, each second
  float stoppingDistance = 0;  // it halts this far from the destination
  float turnSpeed = 540;       // degrees a second toward its motion; 0 leaves the facing to the game
  float radius = 0.5f;         // the room it keeps from others, times the object's scale
  bool stopped = false;        // stands still and keeps its path
  bool flies = false;          // passes over agents and characters, though not over obstacles

 private:
  friend class NavigationSystem;

  std::unique_ptr<Walker> walker_;
};

}  // namespace engine
