#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Y is up and space is left-handed: +X is to the right of a camera that looks along +Z. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // sRGB red, green, blue and alpha, each 0..1

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Color kWhite{1, 1, 1, 1};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// The same vector on the ground plane.
inline Vec3 Flat(const Vec3& v) { return {v.x, 0, v.z}; }

// The vector at length 1, or zero when it is no longer than 0.00001.
Vec3 Normalized(const Vec3& v);

// The angle between two directions, 0..180; 0 when either is zero.
float AngleBetween(const Vec3& a, const Vec3& b);

// Turns about Z, then X, then Y. A positive turn about Y takes +Z toward +X; one about X tips +Z down.
Quat FromAngles(const Vec3& degrees);
Vec3 ToAngles(const Quat& rotation);
Quat AroundY(float degrees);

// The upright rotation whose +Z points along `direction`; no rotation for a zero direction.
Quat LookRotation(const Vec3& direction);

// Spherical interpolation by the short way; `factor` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float factor);

// `from` turned toward `to` by at most `maxRadians`.
Quat TurnToward(const Quat& from, const Quat& to, float maxRadians);

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace engine
