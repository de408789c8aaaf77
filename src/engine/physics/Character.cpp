#include "engine/physics/Character.h"

#include "engine/base/Time.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {

constexpr float kSkin = 0.02f;  // units kept clear of what it slides along
constexpr float kSole = 0.05f;  // whatever ends lower than this above its feet is floor
constexpr float kLeastMotion = 1e-4f;
constexpr float kForwardBias = 0.5f;  // share by which a way out counts shorter when it lies straight ahead
constexpr int kMostSlides = 4;
constexpr float kBrush = 0.14f;  // of the motion, along what it meets: walking at least 8 degrees off straight into it
constexpr float kLeastSlip = 0.35f;  // share of its pace at which it slips round something round that it walks into

Convex CapsuleOf(const ColliderProxy& proxy) {
  Use<PhysicsSystem>().collisions.CatchUp();
  return proxy.pieces.front().convex;
}

// What could stop it within that reach. Moving the character leaves these valid.
CollisionWorld::Pieces SolidsNear(const ColliderProxy& proxy, float reach) {
  PhysicsSystem& physics = Use<PhysicsSystem>();
  btDbvtVolume around = BoundsOf(CapsuleOf(proxy));
  around.Expand(btVector3(reach + kSkin, 0, reach + kSkin));
  const LayerMask layers{physics.settings->matrix[proxy.layer].bits & ~physics.settings->ground.bits};
  CollisionWorld::Pieces solids = physics.collisions.Within(around, layers);
  std::erase_if(solids, [&](const Piece* piece) {
    const Collider& collider = *piece->proxy->collider;
    return collider.isTrigger || &collider.Owner() == &proxy.collider->Owner() ||
           piece->bounds.Maxs().y() < around.Mins().y() + kSole;
  });
  return solids;
}

// What it is deep inside of does not hold it, or it could never get out. `by` learns what it meets.
std::optional<Impact> FirstImpact(const Convex& capsule, const Vec3& motion, const CollisionWorld::Pieces& solids,
                                  const Piece** by = nullptr) {
  std::optional<Impact> first;
  for (const Piece* solid : solids) {
    const std::optional<Impact> impact = Sweep(capsule, motion, solid->convex, kSkin);
    if (impact && Flat(impact->normal) != Vec3(0) && (!first || impact->fraction < first->fraction)) {
      first = impact;
      if (by) *by = solid;
    }
  }
  return first;
}

// Round as seen from above, like a post or a boulder, and on a layer that characters slip round.
bool SlipsRound(const Piece& piece) {
  if (!Use<PhysicsSystem>().settings->slipRound.Has(piece.proxy->layer)) return false;
  const int type = piece.convex.shape->getShapeType();
  return type == CAPSULE_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CYLINDER_SHAPE_PROXYTYPE;
}

// Through one of the solid's sides: the nearest that is free, and rather onward than back, since a gate that shuts on
// someone means to shut behind them.
Vec3 WayOut(const ColliderProxy& proxy, const Convex& solid, const Vec3& heading) {
  const Convex capsule = CapsuleOf(proxy);
  std::optional<std::pair<bool, float>> leastCost;
  Vec3 best(0);
  for (int side = 0; side < 6; ++side) {
    const Vec3 axis = FromBullet(solid.place.getBasis().getColumn(side / 2)) * (side % 2 == 0 ? 1.0f : -1.0f);
    if (std::abs(axis.y) > 0.9f) continue;
    const Vec3 way = Normalized(Flat(axis));
    const float depth = glm::dot(solid.Farthest(way) - capsule.Farthest(-way), way) + kSkin;
    const bool blocked = FirstImpact(capsule, way * depth, SolidsNear(proxy, depth)).has_value();
    const std::pair cost(blocked, depth * (1 - kForwardBias * glm::dot(way, heading)));
    if (leastCost && *leastCost <= cost) continue;
    leastCost = cost;
    best = way * depth;
  }
  return best;
}

}  // namespace

void Character::OnEnable() {
  CapsuleCollider::OnEnable();
  fallSpeed_ = 0;
  Use<PhysicsSystem>().characters.Join(this);
}

void Character::Describe(Schema<Character>& schema) { schema.Member<&Character::slideKeeps>("slideKeeps"); }

void Character::Walk(const Vec3& velocity) {
  if (!IsRunning()) return;
  GetClear();
  if (Flat(velocity) != Vec3(0)) heading_ = Normalized(Flat(velocity));
  Slide(Flat(velocity) * Time::Delta());
  Fall();
}

void Character::Slide(Vec3 motion) {
  if (glm::length(motion) < kLeastMotion) return;
  const CollisionWorld::Pieces solids = SolidsNear(Proxy(), glm::length(motion));
  const Convex capsule = CapsuleOf(Proxy());
  const Vec3 wish = motion;
  Vec3 done(0);
  bool slipping = false;
  // A slide that turns against the wish has reached the bottom of a corner.
  for (int slide = 0;
       slide < kMostSlides && glm::length(motion) >= kLeastMotion && (slipping || glm::dot(motion, wish) > 0);
       ++slide) {
    const Piece* met = nullptr;
    const std::optional<Impact> impact = FirstImpact(capsule.Shifted(done), motion, solids, &met);
    done += motion * (impact ? impact->fraction : 1);
    if (!impact) break;
    const Vec3 normal = Normalized(Flat(impact->normal));
    motion *= 1 - impact->fraction;
    const float left = glm::length(motion);
    motion -= normal * glm::dot(motion, normal);
    const float along = glm::length(motion);
    // Walking straight at something round, it slips round on the side it leans to, or on its right when it leans to
    // neither, rather than stand pressed on its crown.
    slipping = SlipsRound(*met) && along < kLeastSlip * left;
    if (slipping) {
      const Vec3 side = glm::cross(normal, kUp);
      motion = side * (glm::dot(side, motion) < 0 ? -1.0f : 1.0f) * std::max(kLeastSlip, slideKeeps) * left;
    } else if (along >= std::max(kLeastMotion, kBrush * left) && along < slideKeeps * left) {
      motion *= slideKeeps * left / along;
    }
  }
  Owner().SetPosition(Position() + done);
}

// Each push is a slide, so nothing can shove it through something else.
void Character::GetClear() {
  for (const Piece* solid : SolidsNear(Proxy(), 0)) {
    const std::optional<Gap> gap = GapBetween(CapsuleOf(Proxy()), solid->convex);
    if (gap && gap->width >= 0) continue;
    const Vec3 away = gap ? Normalized(Flat(gap->normal)) : Vec3(0);
    Slide(away != Vec3(0) ? away * (kSkin - gap->width) : WayOut(Proxy(), solid->convex, heading_));
  }
}

// The ground is level, so the top of its bounds is its surface.
void Character::Fall() {
  PhysicsSystem& physics = Use<PhysicsSystem>();
  fallSpeed_ += physics.settings->gravity * Time::Delta();
  const Convex capsule = CapsuleOf(Proxy());
  const float feet = capsule.Farthest(-kUp).y;
  float rise = -fallSpeed_ * Time::Delta();
  for (const Piece* ground : physics.collisions.Within(BoundsOf(capsule, kUp * rise), physics.settings->ground)) {
    if (ground->proxy->collider->isTrigger) continue;
    rise = std::max(rise, ground->bounds.Maxs().y() - feet);
    fallSpeed_ = 0;
  }
  if (std::abs(rise) >= kLeastMotion) Owner().SetPosition(Position() + kUp * rise);
}

}  // namespace engine
