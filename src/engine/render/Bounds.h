#pragma once

#include <array>
#include <limits>

#include "engine/base/Math.h"

namespace engine {

// A box along the axes. It starts empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(const Vec3& point);
  void Include(const Bounds& other);
  Bounds Transformed(const Mat4& matrix) const;
};

// The space that a camera sees. The tests may say yes to something just outside a corner.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Meets(const Bounds& bounds) const;
  bool Meets(const Vec3& center, float radius) const;

 private:
  std::array<Vec4, 6> planes_;  // facing inward
};

}  // namespace engine
