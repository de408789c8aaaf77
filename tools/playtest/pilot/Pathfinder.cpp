#include "playtest/pilot/Pathfinder.h"

namespace playtest {

namespace {

constexpr float kLastBit = 1.5f;
// A corner is passed once he is at it, within a step of the steering, or once the way past it is clear. Turning for
// the next one sooner cuts across what the corner goes round, such as the mouth of a portal.
constexpr float kAtCorner = 0.3f;

}  // namespace

std::optional<Vec3> Pathfinder::WayTo(const Vec3& here, const Vec3& goal) {
  if (glm::length(Flat(goal - here)) < kAtGoal) return Vec3(0);
  while (route_.size() > 1 && IsClear(here, route_[1])) route_.erase(route_.begin());
  if (std::exchange(goal_, goal) != goal || route_.empty() || !IsClear(here, route_.front())) {
    // A goal may lie closer to a wall than the grid allows, as a portal does: the last bit is then walked straight.
    const auto corners = ground_.Find(here, goal, ground_.IsOpen(goal) ? kAtGoal / 2 : kLastBit);
    if (!corners) return std::nullopt;
    route_ = *corners;
    route_.push_back(Flat(goal));
  }
  if (route_.size() > 1 && glm::distance(Flat(here), route_.front()) < kAtCorner) route_.erase(route_.begin());
  return Normalized(Flat(route_.front() - here));
}

}  // namespace playtest
