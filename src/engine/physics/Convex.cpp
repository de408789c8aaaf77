#include "engine/physics/Convex.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

constexpr float kLeastHalfSize = 0.001f;  // what is scaled to nothing is a speck
constexpr float kTolerance = 0.002f;      // units
constexpr float kGrazing = 0.002f;        // the sine of an approach too shallow to count
constexpr int kMostAdvances = 16;

// Rays and shots are spheres, and most of what is asked. Every core here is a box, if only a line or a point of one, so
// its nearest point to a sphere needs no search.
std::optional<Gap> GapFromSphere(const Convex& sphere, const Convex& other) {
  const auto& shape = static_cast<const btConvexInternalShape&>(*other.shape);
  Vec3 core = FromBullet(shape.getImplicitShapeDimensions());
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE)
    core *= shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE ? kUp : Vec3(0);
  const Vec3 local = FromBullet(other.place.invXform(sphere.place.getOrigin()));
  const Vec3 way = local - glm::clamp(local, -core, core);
  const float distance = glm::length(way);
  if (distance == 0) return std::nullopt;
  return Gap{distance - sphere.shape->getMargin() - shape.getMargin(),
             FromBullet(other.place.getBasis() * ToBullet(way / distance))};
}

}  // namespace

std::shared_ptr<btConvexShape> MakeShape(const ColliderPart& part) {
  const Vec3 half = glm::max(glm::abs(part.halfSize), kLeastHalfSize);
  if (part.form == ColliderPart::Form::Box) {
    auto box = std::make_shared<btBoxShape>(ToBullet(half));
    box->setMargin(0);
    return box;
  }
  if (half.y <= half.x) return std::make_shared<btSphereShape>(half.x);
  return std::make_shared<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

Vec3 Convex::Farthest(const Vec3& direction) const {
  const btVector3 core = shape->localGetSupportingVertexWithoutMargin(ToBullet(direction) * place.getBasis());
  return FromBullet(place * core) + direction * shape->getMargin();
}

Convex PointAt(const Vec3& point) {
  static const btSphereShape speck(0);
  return Convex{&speck}.Shifted(point);
}

std::optional<Gap> GapBetween(const Convex& a, const Convex& b) {
  if (a.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) return GapFromSphere(a, b);
  if (b.shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
    const std::optional<Gap> gap = GapFromSphere(b, a);
    return gap ? std::optional(Gap{gap->width, -gap->normal}) : std::nullopt;
  }
  // Measured around the origin: far down a stage a float is too coarse for a good normal.
  const btTransform placeOfA(a.place.getBasis());
  const btTransform placeOfB(b.place.getBasis(), b.place.getOrigin() - a.place.getOrigin());
  btGjkEpaSolver2::sResults found;
  if (!btGjkEpaSolver2::Distance(a.shape, placeOfA, b.shape, placeOfB, btVector3(1, 0, 0), found)) return std::nullopt;
  return Gap{found.distance - a.shape->getMargin() - b.shape->getMargin(),
             Normalized(FromBullet(found.witnesses[0] - found.witnesses[1]))};
}

// Each advance goes up to the plane that separates the two, so it cannot pass the first touch.
std::optional<Impact> Sweep(const Convex& mover, const Vec3& motion, const Convex& other, float clearance) {
  const float leastClosing = kGrazing * glm::length(motion);
  Impact impact;
  for (int advance = 0; advance < kMostAdvances; ++advance) {
    const std::optional<Gap> gap = GapBetween(mover.Shifted(motion * impact.fraction), other);
    if (!gap) break;
    const float closing = -glm::dot(motion, gap->normal);
    if (closing <= leastClosing) return std::nullopt;
    impact.normal = gap->normal;
    if (gap->width <= clearance + kTolerance) break;
    impact.fraction += (gap->width - clearance - kTolerance / 2) / closing;
    if (impact.fraction > 1) return std::nullopt;
  }
  return impact;
}

bool Touch(const Convex& a, const Convex& b) {
  const std::optional<Gap> gap = GapBetween(a, b);
  return !gap || gap->width <= 0;
}

}  // namespace engine
