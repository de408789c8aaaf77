/*
 * Vector, rotation and matrix helpers over glm. Angles are in degrees, except in TurnToward, and
 * directions too short to normalize give a neutral result instead of NaN.
 */
#include "engine/base/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace engine {

Vec3 Normalized(const Vec3& v) {
  constexpr float kShortest = 0.00001f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vec3(0);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
  const Vec3 from = Normalized(a);
  const Vec3 to = Normalized(b);
  if (from == Vec3(0) || to == Vec3(0)) return 0;
  // Rounding can push the dot product just past 1, where acos has no value.
  return glm::degrees(std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)));
}

Quat FromAngles(const Vec3& degrees) {
  const Vec3 radians = glm::radians(degrees);
  // Turns about forward first, then right, then up; ToAngles extracts in the same order.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToAngles(const Quat& rotation) {
  Vec3 radians;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), radians.y, radians.x, radians.z);
  return glm::degrees(radians);
}

Quat AroundY(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

Quat LookRotation(const Vec3& direction) {
  const Vec3 d = Normalized(direction);
  if (d == Vec3(0)) return kNoRotation;
  const float pitch = -std::asin(glm::clamp(d.y, -1.0f, 1.0f));
  // Yaw 0 faces +z, so (1, 0, 0) gives a yaw of 90 degrees and no pitch.
  return glm::angleAxis(std::atan2(d.x, d.z), kUp) * glm::angleAxis(pitch, kRight);
}

Quat Slerp(const Quat& from, const Quat& to, float factor) {
  return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

Quat TurnToward(const Quat& from, const Quat& to, float maxRadians) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float radians = 2 * std::acos(Clamp01(std::abs(glm::dot(from, to))));
  // With 90 degrees to go and 30 allowed, the factor is 1/3.
  return radians <= maxRadians ? to : Slerp(from, to, maxRadians / radians);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace engine
