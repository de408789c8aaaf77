#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

std::shared_ptr<btConvexShape> MakeShape(const ColliderPart& part);

// A shape at a place. To Bullet a sphere or a capsule is a core, a point or a line, with a margin around it; a box is
// all core.
struct Convex {
  Convex Shifted(const Vec3& by) const {
    return {shape, btTransform(place.getBasis(), place.getOrigin() + ToBullet(by))};
  }
  Vec3 Farthest(const Vec3& direction) const;

  const btConvexShape* shape = nullptr;
  btTransform place = btTransform::getIdentity();
};

Convex PointAt(const Vec3& point);

struct Gap {
  float width = 0;  // below 0 where the margins overlap
  Vec3 normal{0};   // from the second shape to the first
};

// Nothing when the cores overlap.
std::optional<Gap> GapBetween(const Convex& a, const Convex& b);

struct Impact {
  float fraction = 0;  // of the motion
  Vec3 normal{0};      // toward the mover; zero when it starts deep inside
};

// Where `mover` first comes within `clearance` of `other` while closing in on it.
std::optional<Impact> Sweep(const Convex& mover, const Vec3& motion, const Convex& other, float clearance = 0);

bool Touch(const Convex& a, const Convex& b);

}  // namespace engine
