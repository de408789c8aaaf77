/*
 * Answers ray and sphere queries in two stages: the CollisionWorld gives candidate pieces by
 * bounds, then an exact test on each shape decides. Hits on pieces are then sorted and reduced to
 * one entry for each collider.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

struct Hit {
  float fraction = 0;
  const ColliderProxy* proxy = nullptr;
};

// Each collider once, however many of its pieces were hit.
std::vector<Collider*> InOrder(std::vector<Hit>& hits) {
  // Serials settle equal fractions, so the order does not hang on the layout of the trees.
  std::ranges::sort(hits, {}, [](const Hit& hit) { return std::pair(hit.fraction, hit.proxy->serial); });
  std::vector<Collider*> colliders;
  colliders.reserve(hits.size());
  for (const Hit& hit : hits) {
    Collider* collider = hit.proxy->collider;
    const bool repeated = hit.proxy->pieces.size() > 1 && std::ranges::find(colliders, collider) != colliders.end();
    if (!repeated) colliders.push_back(collider);
  }
  return colliders;
}

}  // namespace

std::vector<Collider*> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float length, LayerMask mask) {
  const Vec3 ray = Normalized(direction) * length;
  // Far out, a short ray can vanish in rounding: 100000000 + 1 is still 100000000 in a float.
  if (length <= 0 || origin + ray == origin) return {};
  std::vector<Hit> hits;
  for (const Piece* piece : Use<PhysicsSystem>().collisions.Along(origin, origin + ray, mask)) {
    const std::optional<Impact> impact = Sweep(PointAt(origin), ray, piece->convex);
    // Sweep gives zero when the origin already touches the piece or is within its tolerance.
    if (impact && impact->fraction > 0) hits.push_back({impact->fraction, piece->proxy});
  }
  return InOrder(hits);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, LayerMask mask) {
  const btSphereShape shape(std::max(radius, 0.0f));
  const Convex sphere = Convex{&shape}.Shifted(center);
  std::vector<Hit> hits;
  for (const Piece* piece : Use<PhysicsSystem>().collisions.Within(BoundsOf(sphere), mask)) {
    const bool holdsMiddle = glm::distance(center, FromBullet(piece->convex.place.getOrigin())) <= radius;
    // With every fraction zero, InOrder sorts by serial alone.
    if (holdsMiddle || Touch(sphere, piece->convex)) hits.push_back({0, piece->proxy});
  }
  return InOrder(hits);
}

}  // namespace engine
