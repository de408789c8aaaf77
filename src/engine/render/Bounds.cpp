/*
 * Grows and transforms boxes, and tests boxes and spheres against the six planes of a view.
 */
#include "engine/render/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::Include(const Vec3& point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box holds extreme values that would overflow below.
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach(0);
  // Half sizes (1, 2, 3) turned 90 degrees about z reach (2, 1, 3).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  // Unit normals make the dot products distances, comparable with a radius.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Meets(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() * 0.5f;
  // Fails once even the corner farthest along a plane's normal lies behind it.
  return std::ranges::all_of(
      planes_, [&](const Vec4& plane) { return glm::dot(plane, center) >= -glm::dot(glm::abs(Vec3(plane)), half); });
}

bool Frustum::Meets(const Vec3& center, float radius) const {
  return std::ranges::all_of(planes_, [&](const Vec4& plane) { return glm::dot(plane, Vec4(center, 1)) >= -radius; });
}

}  // namespace engine
