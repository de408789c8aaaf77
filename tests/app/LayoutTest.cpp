/*
 * Checks that the stages and the home are closed by their wall, and that the things in them can be
 * reached from where he starts. FindTheWall must run before the other checks, because it fills the
 * outline and the start they share. Reach is judged by searching for a route, the wall by driving
 * him into its corners. Corners that no route comes near are skipped, so each test asks for a
 * minimum count.
 */
#include "combat/boosters/Booster.h"
#include "combat/map/ChestZone.h"
#include "combat/map/DoorSystem.h"
#include "engine/render/GroundRegion.h"
#include "home/player/Zone.h"
#include "home/portals/Gate.h"
#include "playtest/RouteFinder.h"
#include "support/StageTest.h"

using namespace playtest;

namespace {

constexpr int kTutorialStage = CombatScene_GameManager::kTutorialStage;
constexpr int kBatStage = 4;  // its boss leaves the arena for its passes

class LayoutTest : public StageTest, public testing::WithParamInterface<int> {
 protected:
  // The longest running wall is the one around the place.
  void FindTheWall() {
    for (const WallCollider* wall : World::Current().Root().GetAllBelow<WallCollider>()) {
      if (wall->WorldPoints().size() > land.outline.size()) land.outline = wall->WorldPoints();
    }
    start = Player::instance->Position();
  }

  bool IsInside(const Vec3& point) const { return land.Distance({point.x, point.z}) < 0; }

  template <class T>
  void ExpectAllReachable(float within) const {
    for (const T* thing : World::Current().Root().GetAllBelow<T>()) {
      const Object& object = thing->Owner();
      // Doors do not block this search, so a thing behind one still counts as reachable.
      EXPECT_TRUE(RouteFinder(&object, RouteFinder::Doors::Open).Find(start, object.Position(), within))
          << object.Path();
    }
  }

  // Corners are where walls leak and walkers jam: he runs into each, and must be able to walk back out.
  void RamCorners(const std::function<bool(Vec2)>& wanted) {
    RouteFinder ground(nullptr);
    Object& mark = World::Current().Create("Mark");
    for (const Vec2& corner : land.outline) {
      const auto route = wanted(corner) ? ground.Find(start, {corner.x, 0, corner.y}, 3.5f) : std::nullopt;
      if (!route) continue;
      // The route's end is both where he is set down and where the mark stays, so the walk back
      // has a fixed goal.
      mark.SetPosition(route->back());
      Player::instance->Owner().SetPosition(route->back());
      driver->Stick(glm::normalize(corner - Vec2(route->back().x, route->back().z)));
      driver->Play(0.9f);
      ASSERT_TRUE(IsInside(Player::instance->Position())) << "through the wall at " << corner.x << ", " << corner.y;
      ASSERT_NO_THROW(driver->Walk(mark)) << "wedged at " << corner.x << ", " << corner.y;
      ++cornersRammed;
    }
  }

  GroundRegion land;
  Vec3 start{0};
  std::size_t cornersRammed = 0;
};

class StageLayout : public LayoutTest {
 protected:
  void ExpectEnemiesOnTheMesh() {
    ASSERT_FALSE(Stage().enemies.empty());
    // Taking the list out empties the stage's own, so destroying an enemy does not disturb this
    // loop. Each is woken, checked and destroyed before the next, so no two woken here stand
    // together.
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) {
      enemy->Owner().SetActive(true);
      enemy->SetCanMove(true);
      driver->Step(40);
      EXPECT_TRUE(enemy->agent->IsOnMesh() && IsInside(enemy->Position()) && enemy->Position().y < 0.5f)
          << enemy->Owner().name << " at " << testing::PrintToString(enemy->Position());
      enemy->Owner().Destroy();
    }
  }

  void ExpectEachDoorToBarTheWay() const {
    for (const DoorSystem* door : Stage().currentMap->Owner().GetAllBelow<DoorSystem>()) {
      const Vec3 before = door->ProgressZone->Position();
      // Here the search is not told to open doors, so a route from the zone to a point 2 beyond
      // the door would mean a way round it.
      EXPECT_FALSE(RouteFinder(nullptr).Find(before, door->Position() + kForward * 2.0f, 0.5f)) << door->Owner().Path();
    }
  }

  template <class T>
  static void SwitchAll(bool active) {
    for (const T* thing : Stage().currentMap->Owner().GetAllBelow<T>(true)) thing->Owner().SetActive(active);
  }
};

TEST_P(StageLayout, IsClosedAndEverythingInItCanBeReached) {
  LaunchHome(Veteran());
  EnterStage(GetParam());
  const BossZone& arena = *Stage().currentMap->bossZone;
  const Boss& boss = *Stage().currentMap->boss;
  FindTheWall();
  SwitchAll<ChestZone>(true);
  ExpectAllReachable<ChestZone>(0.5f);
  ExpectAllReachable<Booster>(0.5f);
  ExpectAllReachable<DoorSystem_Unlock>(0.5f);
  ExpectAllReachable<Boss>(0.5f);
  ExpectEachDoorToBarTheWay();
  ExpectEnemiesOnTheMesh();

  // The finder in RamCorners is not told to pass doors either, so they go, or the corners behind
  // them would be skipped.
  SwitchAll<ChestZone>(false);
  SwitchAll<DoorSystem>(false);
  HoldFire();
  Hunter().SetCurrentHP(1e7f);
  Stage().SetLightDuration(1e4f);
  // A corner's y is the world's z. With minZ at 40, corners below 35 are rammed now and those
  // above 41 from inside the arena; those between belong to neither round, so the count cannot ask
  // for all.
  RamCorners([&](Vec2 corner) { return corner.y < arena.minZ - 5; });

  if (GetParam() == kTutorialStage) Stage().currentMap->boss->SetEnabled(false);  // nobody lives through his strike
  EnterArena();
  start = arena.centerPoint;
  RamCorners([&](Vec2 corner) { return corner.y > arena.minZ + 1; });
  // Whole-number division: of 31 corners, 62 / 3 gives 20, so at least 21 must have been rammed
  // over both rounds.
  EXPECT_GT(cornersRammed, land.outline.size() * 2 / 3);

  driver->Stick({0, -1});
  // He pushes towards lower z all the while; more than 1 short of the arena's near edge counts as
  // out, even inside the wall.
  const auto isOut = [&](const Vec3& point) { return !IsInside(point) || point.z < arena.minZ - 1; };
  EXPECT_FALSE(driver->PlayUntil(
      [&] { return isOut(Hunter().Position()) || (GetParam() != kBatStage && isOut(boss.Position())); }, 40));
}

INSTANTIATE_TEST_SUITE_P(Every, StageLayout, testing::Values(1, 2, 3, 4, 5, 6, 7, kTutorialStage, 1001, 1002));

using HomeLayout = LayoutTest;

TEST_P(HomeLayout, IsClosedAndEverythingInItCanBeReachedWhenFullyBuilt) {
  Data::MainData record = Graduate();
  record.playerActivity.currentWorld = GetParam();
  record.playerActivity.playedSession = 50;
  record.gates.assign(7, {.isUnlock = true, .isComplete = true});
  record.gatezone.assign(6, {.finish = true});
  record.basezone.assign(4, {.finish = true});
  record.bases.assign(4, {.isUnlock = true});
  LaunchHome(record);
  FindTheWall();
  ExpectAllReachable<Zone>(0.5f);
  ExpectAllReachable<Gate>(1.2f);

  // Stopping in an area or a portal would take the stick away.
  for (Collider* collider : World::Current().Root().GetAllBelow<Collider>()) collider->SetEnabled(!collider->isTrigger);
  RamCorners([](Vec2) { return true; });
  // Of 40 corners at least 21 must be rammed; all are wanted here, but some may have no route.
  EXPECT_GT(cornersRammed, land.outline.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Both, HomeLayout, testing::Values(0, 1));

}  // namespace
