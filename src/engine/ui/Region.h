#pragma once

#include <limits>

#include "engine/base/Math.h"

namespace engine {

// An upright rectangle, y up.
struct Region {
  Vec2 min{0};
  Vec2 max{0};

  static Region Everywhere() {
    return {Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
  }

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Center() const { return At(Vec2(0.5f)); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return glm::clamp(point, min, glm::max(min, max)) == point && !IsEmpty(); }
  Region Within(const Region& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  bool operator==(const Region&) const = default;
};

// The side of a line that its normal points to.
struct HalfPlane {
  Vec2 point;
  Vec2 normal;
};

}  // namespace engine
