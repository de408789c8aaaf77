/*
 * Builds small worlds from YAML, steps them, and checks contacts, swept shots, queries, walking
 * characters and falling bodies by the positions and contact notes that result. The fixture lays
 * one ground slab first, so whatever falls has height 0 to land on. Contacts reach the log during
 * steps, while queries are asked straight after a move with no step between. Reading a log empties
 * it, which lets one test compare several phases in turn.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Character.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each contact hook with the other side's name, in the order heard. With vanishes set
// it switches its own object off from inside OnContactEnter, so a contact can lose one side while
// it is still being reported.
class ContactLog : public Component {
 public:
  static void Describe(Schema<ContactLog>& schema) { FIELDS(schema, vanishes); }

  void OnContactEnter(Collider& other) override {
    heard.push_back("enter " + other.Owner().name);
    if (vanishes) Owner().SetActive(false);
  }
  void OnContactStay(Collider& other) override { heard.push_back("stay " + other.Owner().name); }
  void OnContactExit(Collider& other) override { heard.push_back("exit " + other.Owner().name); }

  bool vanishes = false;
  std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    Register<ContactLog>();
    // Half the height of 2 above a centre at -1 puts the top at y = 0. Along z the slab runs from
    // -30 to 230, so it also lies under the tests that start near z = 200.
    Put("Ground", "{layer: Ground, position: [0, -1, 100], BoxCollider: [70, 2, 260]}");
  }

  static Object& Put(const std::string& name, std::string_view yaml) {
    Object& object = Make(yaml);
    object.name = name;
    return object;
  }

  // The Character's centre lies 1 above the object's position, so Position() is at the feet and
  // reads y = 0 on the ground.
  static Character& PutWalker(const Vec3& at) {
    Object& walker = Put("Walker", "{layer: Player, Character: {center: [0, 1, 0]}, ContactLog: {}}");
    walker.SetPosition(at);
    return *walker.Get<Character>();
  }

  // Renews the velocity after each step, so the walking time is frames times seconds: 60 frames of
  // the default length make one second.
  void Walk(Character& walker, const Vec3& velocity, int frames, float seconds = Time::kFixedStep) {
    for (int i = 0; i < frames; ++i) {
      Step(1, seconds);
      walker.Walk(velocity);
    }
  }

  // Hands over the log and leaves it empty, so a second call returns just what was heard since the
  // first.
  static std::vector<std::string> Heard(const Object& object) {
    return std::exchange(object.Get<ContactLog>()->heard, {});
  }

  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->Owner().name);
    return names;
  }
};

TEST_F(PhysicsTest, BothSidesHearContactsOfShapesOnLayersThatMeet) {
  // Turned by 45 degrees, a box of 4 has corners 2.83 out along x and z, but its face on the
  // diagonal is only 2 out. The walker at (2.3, 2.3) is 3.25 out, so a test of bounds alone would
  // wrongly report it.
  Object& zone = Put("Zone", "{layer: Zone, rotation: 45, BoxCollider: {size: 4, isTrigger: true}, ContactLog: {}}");
  // Stands inside the zone throughout, yet the zone's log must not name it: their layers do not
  // meet.
  Put("Enemy", "{layer: Enemy, BoxCollider: 1}");
  Object& walker = PutWalker({2.3f, 0, 2.3f}).Owner();  // within the turned box's bounds only
  Step();
  EXPECT_THAT(Heard(zone), IsEmpty());

  // This is 2.12 out on the diagonal, 0.12 from the face, near enough for the walker's width to
  // touch.
  walker.SetPosition({1.5f, 0, 1.5f});
  Step(2);
  // Neither side moves here. The face shrinks to 0.5 from the centre, and the resize alone has to
  // end the contact.
  zone.Get<BoxCollider>()->SetSize(Vec3(1));
  Step(2);
  EXPECT_THAT(Heard(zone), ElementsAre("enter Walker", "stay Walker", "exit Walker"));
  EXPECT_THAT(Heard(walker), ElementsAre("enter Zone", "stay Zone", "exit Zone"));
}

TEST_F(PhysicsTest, SwitchingOffOrDestroyingOneSideEndsTheContact) {
  Object& coin = Put("Coin", "{layer: Pickup, SphereCollider: {isTrigger: true}, ContactLog: {vanishes: true}}");
  Object& zone = Put("Zone", "{layer: Zone, BoxCollider: {isTrigger: true}}");
  Object& walker = PutWalker({0, 0, 0}).Owner();
  Step();
  // The walker must still hear the exit by name, so the zone's name has to be readable when the
  // contact ends after Destroy.
  zone.Destroy();
  Step(2);
  EXPECT_THAT(Heard(coin), ElementsAre("enter Walker", "exit Walker"));
  EXPECT_THAT(Heard(walker), ElementsAre("enter Coin", "exit Coin", "enter Zone", "exit Zone"));
}

TEST_F(PhysicsTest, ASweptShotMeetsTheNearestFirstAndIsNotSweptToANewStart) {
  // Far is made before Near, so the expected order can come only from distance along the path.
  Put("Far", "{layer: Enemy, position: [0, 1, 208], BoxCollider: 1}");
  Put("Near", "{layer: Env, position: [0, 1, 204], BoxCollider: [4, 4, 0.05]}");
  Object& shot = Put("Shot", R"({layer: PlayerShot, position: [0, 1, 200], ContactLog: {},
                                 SphereCollider: {radius: 0.1, isTrigger: true, swept: true}})");
  const auto fire = [&] {
    // The shot lies at 220 after the first round. Switching it off and on makes the move back to
    // 200 a new start; if that move were swept, it would meet both boxes and the IsEmpty check
    // would fail.
    shot.SetActive(false);
    Heard(shot);
    shot.SetActive(true);
    shot.SetPosition({0, 1, 200});
    Step();
    EXPECT_THAT(Heard(shot), IsEmpty());
    // One step covers 20 units, past a plate 0.05 thick at 204 and the box at 208. Checking only
    // the end point would miss both.
    shot.SetPosition({0, 1, 220});
    Step();
    return Heard(shot);
  };
  EXPECT_THAT(fire(), ElementsAre("enter Near", "enter Far"));
  // The shot now switches itself off at its first contact, so Far, further along the same sweep,
  // must not be heard.
  shot.Get<ContactLog>()->vanishes = true;
  EXPECT_THAT(fire(), ElementsAre("enter Near", "exit Near"));
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheyAreNow) {
  // The ray meets this wall at x = 0, exactly where its two segments join, and must report it
  // once.
  Put("Wall", "{layer: Env, WallCollider: {points: [[-5, 9], [0, 9], [5, 9]]}}");
  Object& group = Make("children: {Box: {layer: Enemy, position: [0, 1, 4], BoxCollider: 2}}");
  const auto ray = [](float length, LayerMask mask = LayerMask::All()) {
    // The direction has length 5 on purpose: length counts world units, not multiples of the
    // direction. The box's front is at z = 3, so 2.95 must miss, though 2.95 times 5 would reach
    // it.
    return Names(Physics::RaycastAll({0, 1, 0}, {0, 0, 5}, length, mask));
  };
  // The ray starts inside this walker, and no expected list names it.
  PutWalker({0, 0, 0});
  EXPECT_THAT(ray(20), ElementsAre("Box", "Wall"));
  EXPECT_THAT(ray(2.95f), IsEmpty());
  EXPECT_THAT(ray(20, ReadAs<LayerMask>(Value::OfText("Env"))), ElementsAre("Wall"));

  // Moves the box through its parent, with no step before the queries. It now spans x 9 to 11, y 5
  // to 7 and z 3 to 5, so its nearest point to (12, 6, 6) is (11, 6, 5), 1.41 away: a radius of
  // 1.5 touches and 1.3 does not.
  group.SetPosition({10, 5, 0});
  EXPECT_THAT(ray(20), ElementsAre("Wall"));
  EXPECT_THAT(Names(Physics::OverlapSphere({12, 6, 6}, 1.5f)), ElementsAre("Box"));
  EXPECT_THAT(Physics::OverlapSphere({12, 6, 6}, 1.3f), IsEmpty());
  EXPECT_THAT(group.GetBelow<Collider>()->ClosestPoint({20, 6.5f, 4}), IsNear(Vec3(11, 6.5f, 4), 0.001f));

  // A collider scaled to nothing must drop out of queries rather than upset them.
  group.SetLocalScale(0);
  EXPECT_THAT(Physics::OverlapSphere({12, 6, 6}, 1.5f), IsEmpty());
}

TEST_F(PhysicsTest, ACharacterFallsSlidesAlongAWallAndStopsInItsCorner) {
  Put("Wall", "{layer: Env, WallCollider: {points: [[2, 100], [2, 203], [2, 210], [-20, 210]], thickness: 0.2}}");
  Character& walker = PutWalker({0, 3, 200});
  // Walks into the wall at a slant for one second. The z part survives whole, 200 + 5 = 205, while
  // x stops about half a unit short of the wall's face at 1.9; the seam at z = 203 must not hold
  // it.
  Walk(walker, {5, 0, 5}, 60);
  EXPECT_THAT(walker.Position(), IsNear(Vec3(1.38f, 0, 205), 0.05f));
  // Each frame asks for 30 units on either axis, far more than the wall's thickness of 0.2, so a
  // move that checked only its end would pass through the corner.
  Walk(walker, {300, 0, 300}, 10, 0.1f);
  EXPECT_THAT(walker.Position(), IsNear(Vec3(1.38f, 0, 209.38f), 0.03f));
}

TEST_F(PhysicsTest, ACharacterNeverSnagsOnALongSlantedWallOrItsSeams) {
  // All three segments run in the direction (1, 0, 5), so the seams at z = 160 and 170 are joints
  // in one straight line.
  Put("Wall", "{layer: Env, WallCollider: {points: [[1.2, 100], [13.2, 160], [15.2, 170], [25.2, 220]]}}");
  Character& walker = PutWalker({0.3f, 0, 101});
  const Vec3 velocity(8, 0, 6);
  // The part of the velocity that runs along the wall: (8 + 30) / 5.1 is about 7.45 a second, or
  // 0.124 a frame. A snag shows as a frame well short of that.
  const float along = glm::dot(velocity, Normalized({1, 0, 5})) * Time::kFixedStep;
  // Gives the walker time to reach the wall before its speed is measured.
  Walk(walker, velocity, 10);
  for (int frame = 0; frame < 900; ++frame) {
    const Vec3 before = walker.Position();
    Walk(walker, velocity, 1);
    ASSERT_NEAR(glm::distance(before, walker.Position()), along, along / 4) << "at z = " << before.z;
  }
}

// Walking straight at a post, it slips round on the side it leans to, or on its right; not round an enemy, whom it may
// mean to push against, and not along a wall that stands straight across its way.
TEST_F(PhysicsTest, ACharacterSlipsRoundAPostThatItWalksStraightAt) {
  constexpr std::string_view kPost = "CapsuleCollider: {radius: 0.6, height: 8, center: [0, 1, 0]}";
  const struct {
    std::string_view what;
    std::string yaml;
    float side;  // which way it goes round, or 0 where it is held
  } cases[] = {
      {"a post dead ahead", fmt::format("{{layer: Env, position: [0, 0, 3], {}}}", kPost), 1},
      {"a post a hair to its right", fmt::format("{{layer: Env, position: [0.02, 0, 3], {}}}", kPost), -1},
      {"a post a hair to its left", fmt::format("{{layer: Env, position: [-0.02, 0, 3], {}}}", kPost), 1},
      {"an enemy dead ahead", fmt::format("{{layer: Enemy, position: [0, 0, 3], {}}}", kPost), 0},
      {"a wall straight across", "{layer: Env, position: [0, 1, 3], BoxCollider: [3, 2, 0.4]}", 0},
  };
  // Unhindered, 120 frames at 5 a second would carry the walker to z = 10. The post's near side is
  // at 2.4, so a z above 4 means it got round and one below 2.5 means it was held.
  for (const auto& [what, yaml, side] : cases) {
    SCOPED_TRACE(what);
    Object& thing = Put("Thing", yaml);
    Character& walker = PutWalker({0, 0, 0});
    Walk(walker, {0, 0, 5}, 120);
    if (side == 0) {
      EXPECT_LT(walker.Position().z, 2.5f);
      EXPECT_NEAR(walker.Position().x, 0, 0.01f);
    } else {
      EXPECT_GT(walker.Position().z, 4) << "held at " << walker.Position().z;
      EXPECT_GT(walker.Position().x * side, 0.5f);
    }
    thing.Destroy();
    walker.Owner().Destroy();
    // Lets the destroyed pair leave the world before the next case is set up in the same place.
    Step(1);
  }
}

TEST_F(PhysicsTest, ACharacterClimbsNothingAndIsNotShovedThroughAWall) {
  // The kerb is only 0.3 high with its front at z = 1.9. The walker has to stop there with y still
  // 0, although 8 units of walking were asked for.
  Put("Kerb", "{layer: Env, position: [0, 0.15, 2], BoxCollider: [10, 0.3, 0.2]}");
  Character& walker = PutWalker({0, 0, 0});
  Walk(walker, {0, 0, 8}, 60);
  EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 1.42f), 0.05f));

  Object& enemy = Put("Enemy", "{layer: Enemy, position: [0, 1, -2], BoxCollider: 2}");
  for (int frame = 0; frame < 40; ++frame) {
    // After 40 frames the box's front has gone from z = -1 to 3, beyond the kerb. The walker is
    // squeezed between them and must stay on its own side, even if the enemy ends up overlapping
    // it.
    enemy.SetPosition(enemy.Position() + kForward * 0.1f);
    Walk(walker, Vec3(0), 1);
    ASSERT_LT(walker.Position().z, 1.5f);
  }
}

TEST_F(PhysicsTest, ACharacterLeavesAGateThatShutsOnItTheWayItWasGoing) {
  Object& gate = Put("Gate", "{layer: Zone, position: [0, 1, 2], BoxCollider: {size: [10, 2, 2], isTrigger: true}}");
  Character& walker = PutWalker({0, 0, 0});
  // Ends near z = 1.9, inside a gate that spans 1 to 3 and slightly closer to the side it came in
  // by.
  Walk(walker, {0, 0, 1.9f}, 60);
  gate.Get<Collider>()->isTrigger = false;
  // Although it now walks back, and the near side is closer, it must come out beyond z = 3: the
  // way it was going decides, not the shortest way out.
  Walk(walker, {0, 0, -5}, 30);
  EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 3.52f), 0.02f));
}

TEST_F(PhysicsTest, ABodyFallsOnceItIsLetGoAndComesToRestOnTheGround) {
  Object& plate = Put("Plate", "{layer: Debris, position: [0, 3, 200], BoxCollider: 0.5, Body: {kinematic: true}}");
  Object& lamp = Put("Lamp", "{position: [3, 2, 200], SphereCollider: 0.3}");
  // Adds a Body to an object that already has its collider, so the order in which the two arrive
  // must not matter.
  lamp.Add<Body>();
  Play(1);
  EXPECT_EQ(plate.Position().y, 3);
  // Until this line the plate hangs at y = 3 for a whole second. Released and pushed left and up,
  // it must come to rest at 0.25, half its size.
  plate.Get<Body>()->kinematic = false;
  plate.Get<Body>()->AddImpulse({-2, 3, 0});
  Play(4);
  EXPECT_NEAR(plate.Position().y, 0.25f, 0.03f);
  EXPECT_LT(plate.Position().x, -1);
  EXPECT_THAT(lamp.Position(), IsNear(Vec3(3, 0.3f, 200), 0.05f));
  plate.Destroy();
  Step(2);
}

}  // namespace
}  // namespace engine
