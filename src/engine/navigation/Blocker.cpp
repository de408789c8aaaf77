#include "engine/navigation/Blocker.h"

namespace engine {

Blocker::Clearance Blocker::From(const Vec3& point, float pointRadius) const {
  if (halfSize == Vec2(0) && point != center) {
    const float distance = glm::distance(point, center);
    return {distance - radius - pointRadius, (point - center) / distance};
  }
  const Vec3 forward(-right.z, 0, right.x);
  const Vec2 local(glm::dot(point - center, right), glm::dot(point - center, forward));
  const Vec2 beyond = glm::abs(local) - halfSize;
  Vec2 way = glm::max(beyond, 0.0f);
  float distance = glm::length(way);
  if (distance > 0) {
    way /= distance;
  } else {
    way = beyond.x >= beyond.y ? Vec2(1, 0) : Vec2(0, 1);
    distance = std::max(beyond.x, beyond.y);
  }
  return {distance - radius - pointRadius,
          right * std::copysign(way.x, local.x) + forward * std::copysign(way.y, local.y)};
}

Vec2 Blocker::Reach() const {
  const Vec2 along = glm::abs(Vec2(right.x, right.z));
  return along * halfSize.x + Vec2(along.y, along.x) * halfSize.y + radius;
}

}  // namespace engine
