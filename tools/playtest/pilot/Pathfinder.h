#pragma once

#include <optional>
#include <vector>

#include "playtest/RouteFinder.h"

namespace playtest {

// Keeps a route to wherever the pilot is going, and plans again when he has strayed from it.
class Pathfinder {
 public:
  static constexpr float kAtGoal = 0.6f;

  explicit Pathfinder(RouteFinder ground) : ground_(std::move(ground)) {}

  // The direction to walk in now: zero at the goal, nothing when there is no way.
  std::optional<Vec3> WayTo(const Vec3& here, const Vec3& goal);

  bool IsClear(const Vec3& from, const Vec3& to) { return ground_.IsClear(from, to); }

 private:
  RouteFinder ground_;
  Vec3 goal_{0};
  std::vector<Vec3> route_;  // the next corner first
};

}  // namespace playtest
