/*
 * Runs loose bodies through a Bullet world and writes the resulting places back to their objects.
 * Each step drops bodies that are held or gone, passes on pushes and outside moves, copies the
 * nearby collider pieces in as static scenery, and advances the world once. Place versions tell a
 * move made elsewhere from one made here. Bodies collide with scenery but not with each other. The
 * simulation is created for the first loose body and discarded in a step that finds none.
 */
#include "engine/physics/Dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <list>
#include <map>
#include <tuple>

#include "engine/base/Time.h"

namespace engine {
namespace {

// Bullet multiplies the values of both sides, and scenery has the same ones: friction works out at
// 0.81 and bounce at 0.25.
constexpr float kFriction = 0.9f;
constexpr float kBounce = 0.5f;
constexpr float kLinearDamping = 0.05f;  // share of the speed lost in a second
constexpr float kAngularDamping = 0.7f;
constexpr float kLeastMass = 0.001f;
constexpr float kSceneryReach = 1;  // units around a body
constexpr ColliderPart kDefaultPart{.halfSize = {0.2f, 0.2f, 0.2f}};

// A Body as Bullet sees it. The shape is declared before the rigid body that points to it, and so
// outlives it.
struct LooseBody {
  explicit LooseBody(Body& owner) : body(&owner) {
    const Object& object = owner.Owner();
    const Collider* collider = object.Get<Collider>();
    const std::vector<ColliderPart> parts =
        collider ? collider->Parts(object.WorldScale()) : std::vector<ColliderPart>();
    // Just the first part of a collider counts; a body without one gets a small default box.
    shape = MakeShape(parts.empty() ? kDefaultPart : parts.front());
    center = collider ? collider->Center() * object.WorldScale() : Vec3(0);

    // Bullet takes a mass of zero for a static object, which would never fall.
    const float mass = std::max(owner.mass, kLeastMass);
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    rigid = std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia);
    rigid->setFriction(kFriction);
    rigid->setRestitution(kBounce);
    rigid->setDamping(kLinearDamping, kAngularDamping);
    TakePlace();
  }

  // Bullet places a body by its center of mass, which is the object's position plus the turned
  // center. Speed is kept.
  void TakePlace() {
    const Object& object = body->Owner();
    rigid->setCenterOfMassTransform(
        btTransform(ToBullet(object.Rotation()), ToBullet(object.Position() + object.Rotation() * center)));
    rigid->activate();
    placeVersion = object.PlaceVersion();
  }

  // The reverse of TakePlace: with a center of (0, 1, 0), no rotation and the mass at height 3,
  // the object goes to height 2. The version is read last, so that Drive does not take this move
  // for one from outside.
  void GivePlace() {
    Object& object = body->Owner();
    const Quat rotation = FromBullet(rigid->getOrientation());
    object.SetRotation(rotation);
    object.SetPosition(FromBullet(rigid->getCenterOfMassPosition()) - rotation * center);
    placeVersion = object.PlaceVersion();
  }

  Ref<Body> body;
  std::shared_ptr<btConvexShape> shape;
  std::unique_ptr<btRigidBody> rigid;
  Vec3 center{0};
  std::uint32_t placeVersion = 0;
};

struct Scenery {
  std::shared_ptr<btConvexShape> shape;
  btCollisionObject object;
  bool needed = false;
};

}  // namespace

class Dynamics::Simulation {
 public:
  Simulation() : configuration_(SmallPools()) {}

  void Include(Body& body) {
    if (std::ranges::any_of(loose_, [&](const LooseBody& loose) { return loose.body == &body; })) return;
    // The filters let debris meet static objects alone, which keeps loose bodies from colliding
    // with each other.
    world_.addRigidBody(loose_.emplace_back(body).rigid.get(), btBroadphaseProxy::DebrisFilter,
                        btBroadphaseProxy::StaticFilter);
  }

  void Step(CollisionWorld& collisions, const PhysicsSettings& settings) {
    // Must come first, since Drive dereferences the body.
    DropHeldAndGone();
    for (LooseBody& loose : loose_) {
      Drive(loose, settings.gravity);
      KeepSceneryNear(loose, collisions, settings.bodiesRestOn);
    }
    DropUnneededScenery();
    // With zero substeps allowed, Bullet advances by exactly this time in one go and does not
    // interpolate.
    world_.stepSimulation(Time::kFixedStep, 0);
    for (LooseBody& loose : loose_) {
      // A sleeping body has not moved, and writing its place would needlessly change the object's
      // version.
      if (loose.rigid->isActive()) loose.GivePlace();
    }
  }

 private:
  using SceneryKey = std::tuple<std::uint64_t, unsigned, std::ptrdiff_t>;  // collider, its placing, piece

  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return pools;
  }

  void DropHeldAndGone() {
    loose_.remove_if([this](const LooseBody& loose) {
      if (loose.body && loose.body->IsRunning() && !loose.body->kinematic) return false;
      // The world holds a bare pointer, so the body has to leave it before the list destroys it.
      world_.removeRigidBody(loose.rigid.get());
      return true;
    });
  }

  static void Drive(LooseBody& loose, float gravity) {
    Body& body = *loose.body;
    btRigidBody& rigid = *loose.rigid;
    if (loose.placeVersion != body.Owner().PlaceVersion()) loose.TakePlace();
    const btVector3 pull(0, body.gravity ? -gravity : 0, 0);
    // Bullet does not move a sleeping body, so a change of gravity or a push has to wake it first.
    if (rigid.getGravity() != pull || body.impulse_ != Vec3(0) || body.spin_ != Vec3(0)) rigid.activate();
    rigid.setGravity(pull);
    rigid.applyCentralImpulse(ToBullet(std::exchange(body.impulse_, Vec3(0))));
    // Spin is in degrees a second and adds to the present turning, whatever the mass: 180 adds
    // about 3.14 radians a second. The exchange makes each push count once.
    rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBullet(glm::radians(std::exchange(body.spin_, Vec3(0)))));
  }

  void KeepSceneryNear(const LooseBody& loose, CollisionWorld& collisions, LayerMask layers) {
    btDbvtVolume around = BoundsOf({loose.shape.get(), loose.rigid->getWorldTransform()});
    around.Expand(ToBullet(Vec3(kSceneryReach)));
    for (const Piece* piece : collisions.Within(around, layers)) {
      const ColliderProxy& proxy = *piece->proxy;
      if (proxy.collider->isTrigger || &proxy.collider->Owner() == &loose.body->Owner()) continue;
      // A collider placed anew has a new count of placings and so gets a new entry; the old one is
      // no longer marked and drops out. Map entries stay put, so the world may point at the object
      // inside.
      Scenery& scenery = scenery_[{proxy.serial, proxy.placings, piece - proxy.pieces.data()}];
      scenery.needed = true;
      if (scenery.shape) continue;
      scenery.shape = piece->shape;
      scenery.object.setCollisionShape(scenery.shape.get());
      scenery.object.setWorldTransform(piece->convex.place);
      scenery.object.setFriction(kFriction);
      scenery.object.setRestitution(kBounce);
      // Bullet skips a pair when both sides sleep, so resting bodies cost no contact tests against
      // scenery.
      scenery.object.setActivationState(ISLAND_SLEEPING);
      world_.addCollisionObject(&scenery.object, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DebrisFilter);
    }
  }

  void DropUnneededScenery() {
    for (auto entry = scenery_.begin(); entry != scenery_.end();) {
      // Clears the mark while reading it, so each step has to ask for the scenery again.
      if (std::exchange(entry->second.needed, false)) {
        ++entry;
      } else {
        world_.removeCollisionObject(&entry->second.object);
        entry = scenery_.erase(entry);
      }
    }
  }

  // Before the world, whose destructor still looks at them.
  std::list<LooseBody> loose_;
  std::map<SceneryKey, Scenery> scenery_;

  // The world is built from pointers to the four members before it, so it has to be declared last.
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

Dynamics::Dynamics() = default;
// Defined here, where Simulation is complete, as unique_ptr needs in order to delete it.
Dynamics::~Dynamics() = default;

void Dynamics::Step(CollisionWorld& collisions, const PhysicsSettings& settings) {
  bool anyLoose = false;
  bodies.ForEach([&](Body& body) {
    if (body.kinematic) {
      // Pushes on a held body are discarded, or they would pile up and all act when it is let go.
      body.impulse_ = body.spin_ = Vec3(0);
      return;
    }
    if (!simulation_) simulation_ = std::make_unique<Simulation>();
    simulation_->Include(body);
    anyLoose = true;
  });
  if (anyLoose) {
    simulation_->Step(collisions, settings);
  } else {
    simulation_.reset();
  }
}

}  // namespace engine
