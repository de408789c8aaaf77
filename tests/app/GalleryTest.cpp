// Tours for `./dev gallery`, of the sights that no other test passes.
#include "combat/map/DoorSystem.h"
#include "combat/map/EnemySpawnZone.h"
#include "combat/shots/Bullet.h"
#include "combat/shots/Bullet_Enemy.h"
#include "core/SceneIndex.h"
#include "enemies/Dodger.h"
#include "home/player/Player.h"
#include "home/player/VisitZone.h"
#include "home/tutorial/TutorialGuide.h"
#include "home/tutorial/TutorialStep.h"
#include "home/tutorial/Tutorials.h"
#include "home/weapons/UpgradeWeapon.h"
#include "support/EnemyKinds.h"
#include "support/StageTest.h"

namespace {

constexpr float kPlenty = 1e6f;

class Gallery : public StageTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (!std::getenv("WICKWARD_SHOTS")) GTEST_SKIP() << "only for ./dev gallery";
  }

  void Enter(int stage, const Data::MainData& record = Veteran()) {
    LaunchHome(record);
    EnterStage(stage);
    Hunter().SetMaxHP(kPlenty);
    Hunter().SetCurrentHP(kPlenty);
    Stage().SetLightDuration(99);
  }

  // A veteran who owns every weapon and holds this one.
  static Data::MainData Armed(int weapon) {
    Data::MainData record = Veteran();
    record.weapons.assign(6, {.isUnlock = true});
    record.playerActivity.currentWeapon = weapon;
    return record;
  }

  // The light is topped up all along, so that every place is seen as on a fresh lamp.
  void Linger(float seconds) {
    Stage().SetCurrentLightTime(99);
    driver->Play(seconds);
  }

  static void RemoveEnemies() {
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
  }
};

using HomeGallery = Gallery;
using StageDoorGallery = Gallery;

TEST_P(HomeGallery, EarlyAndFullyBuilt) {
  const int world = GetParam();
  // Then where a stranger stops: before the stalls, among the portals, and last on the forge's square from its near
  // side, which opens its panel.
  const std::vector<Vec3> views =
      world == 0 ? std::vector<Vec3>{{0, 0, -1},   {-8, 0, 0},  {8, 0, 0},  {0, 0, 10.2},  {0, 0, -11},
                                     {-4, 0, 3.5}, {-5, 0, 13}, {4, 0, 22}, {3.9, 0, -4.3}}
                 : std::vector<Vec3>{{200, 0, -2}, {200, 0, 10}, {204, 0, 6.8}};
  for (const bool built : {false, true}) {
    Data::MainData record = Graduate();
    record.playerActivity.currentWorld = world;
    const int stagesWon = built ? 7 : world * 5;
    record.gates.assign(stagesWon, {.isUnlock = true, .isComplete = true});
    record.gatezone.assign(std::min(stagesWon, 6), {.finish = true});
    record.basezone.assign(built ? 4 : 0, {.finish = true});
    record.playerActivity.defeatBoss = stagesWon;
    record.playerActivity.playedSession = built ? 50 : 1;
    record.bases.assign(built ? 4 : 0, {.isUnlock = true});
    LaunchHome(record);
    for (std::size_t view = 0; view < views.size(); ++view) {
      Player::instance->Owner().SetPosition(views[view]);
      driver->Play(1.5f);
      ASSERT_EQ(Scenes::ActiveIndex(), kHomeScene) << "a portal took him from view " << view;
      Photograph(fmt::format("world-{}-{}-{}", world + 1, built ? "built" : "early", view));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Both, HomeGallery, testing::Values(0, 1));

int CountShots() { return static_cast<int>(World::Current().Root().GetAllBelow<Bullet_Enemy>().size()); }

struct Attack {
  int stage;
  const char* state;
  int (*count)();  // the cue is that this rises; without one, that the state begins
  float seconds;   // before each picture
};

const Attack kAttacks[] = {
    {1, "Attack1", CountShots, 0.1f},       {1, "Attack2", CountDangerMarks, 0.45f},
    {2, "Attack", CountShots, 0.3f},        {2, "Jump", nullptr, 0.5f},
    {3, "Attack", nullptr, 0.45f},          {3, "Summon", nullptr, 0.9f},
    {4, "Attack1", CountDangerMarks, 0.4f}, {4, "Attack2", CountDangerMarks, 1.18f},
    {5, "Attack1", CountDangerMarks, 0.3f}, {5, "Attack2", CountShots, 0.8f},
    {6, "Attack1", nullptr, 0.4f},          {6, "Attack2", nullptr, 0.6f},
    {7, "Attack1", nullptr, 0.45f},         {7, "Attack2", CountDangerMarks, 0.3f},
    {7, "Attack3", CountDangerMarks, 0.5f},
};

class StageGallery : public Gallery {
 protected:
  std::string Name(std::string_view what) const { return fmt::format("stage-{}-{}", GetParam(), what); }

  static std::string BossState() {
    const Boss& boss = *Stage().currentMap->boss;
    const auto* driven = dynamic_cast<const StateDrivenBoss*>(&boss);
    const std::string name = driven ? driven->StateName() : boss.anim->StateName();
    return name.substr(name.rfind('_') + 1);
  }

  void VisitFights() {
    const auto& zones = Stage().currentMap->enemySpawnZones;
    for (std::size_t zone = 0; zone < zones.size(); zone += 2) {
      Hunter().Owner().SetPosition(zones[zone]->Position() * Vec3(1, 0, 1));
      Linger(0.9f);
      Photograph(Name(fmt::format("fight-{}", zone / 2)));
    }
  }

  // Twice: just after its cue, and as it lands.
  void Watch(const Attack& attack) {
    ASSERT_TRUE(driver->PlayUntil([&] { return BossState() == attack.state; }, 60)) << attack.state;
    if (attack.count) {
      int before = attack.count();
      const auto oneMore = [&] { return std::exchange(before, attack.count()) < attack.count(); };
      ASSERT_TRUE(driver->PlayUntil(oneMore, 10)) << attack.state;
      ASSERT_EQ(BossState(), attack.state) << "the cue was another attack's";
    }
    for (const char* moment : {"a", "b"}) {
      Linger(attack.seconds);
      Photograph(fmt::format("boss-{}-{}-{}", GetParam(), attack.state, moment));
    }
  }
};

TEST_P(StageGallery, FromTheWaystoneToEachAttackOfTheBoss) {
  Enter(GetParam());
  Linger(1);
  Photograph(Name("start"));
  VisitFights();
  RemoveEnemies();
  Stage().currentMap->boss->SetMaxHp(kPlenty);
  EnterArena();
  WalkNorthUntil([] { return Hunter().Position().z > Boss::Arena().minZ + 6.5f; });
  Photograph(Name("arena"));
  for (const Attack& attack : kAttacks) {
    if (attack.stage == GetParam()) Watch(attack);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, StageGallery, testing::Values(1, 2, 3, 4, 5, 6, 7, 1001, 1002));

using OpeningGallery = Gallery;

// Each stage as its hint to move comes up: the way ahead in view, and nothing large across the bottom of the screen.
TEST_P(OpeningGallery, TheWayAheadAndTheHint) {
  const int stage = GetParam();
  if (stage == CombatScene_GameManager::kTutorialStage) {
    Launch();
    AwaitScene(kCombatScene);
    ASSERT_TRUE(driver->PlayUntil([] { return Stage().currentMap && Stage().joystickObject->IsActive(); }, 20));
  } else {
    Enter(stage);
  }
  driver->Play(1);
  Photograph(fmt::format("opening-{}", stage));
}

INSTANTIATE_TEST_SUITE_P(Every, OpeningGallery, testing::Values(1, 2, 3, 4, 5, 6, 7, 999, 1001, 1002));

// Each door of each stage that has doors, where the hunter walking up the way first meets it, and leaning on its fence
// a little aside of the middle.
TEST_P(StageDoorGallery, WhereTheHunterMeetsEachDoor) {
  Enter(GetParam());
  RemoveEnemies();
  int number = 0;
  for (const DoorSystem* door : Stage().currentMap->Owner().GetAllBelow<DoorSystem>()) {
    ++number;
    Hunter().Owner().SetPosition(door->Position() + Vec3(2.5f, 0, -13));
    driver->Stick({0, 1});
    Linger(0.5f);
    Photograph(fmt::format("door-{}-{}-coming", GetParam(), number));
    ASSERT_TRUE(driver->PlayUntil([] { return Hunter().ChestBar->IsRunning(); }, 3));
    Linger(0.4f);
    Photograph(fmt::format("door-{}-{}-leaning", GetParam(), number));
    ASSERT_TRUE(driver->PlayUntil([&] { return door->IsFilled(); }, 3));
    // Walked on through it, with the door's words gone from over the stick.
    ASSERT_TRUE(driver->PlayUntil([&] { return Hunter().Position().z > door->Position().z + 6; }, 4));
    Photograph(fmt::format("door-{}-{}-passed", GetParam(), number));
    driver->Stick({0, 0});
  }
}

INSTANTIATE_TEST_SUITE_P(Every, StageDoorGallery, testing::Values(2, 3, 4, 5, 6, 7));

// Holding the stick up from the graveyard's path where it leaves the straight, at the railing that once held him for
// good: it slants, and he is led along it toward the way on.
TEST_F(Gallery, TheGraveyardRailingLeadsHimOn) {
  Enter(3);
  RemoveEnemies();
  Hunter().Owner().SetPosition({-6, 0, 128});
  driver->Stick({0, 1});
  ASSERT_TRUE(driver->PlayUntil([] { return Hunter().Position().z > 135.5f; }, 3));
  Linger(0.3f);
  Photograph("railing-3-138-leads-on");
  ASSERT_TRUE(driver->PlayUntil([] { return Hunter().Position().z > 142; }, 4));
  Photograph("railing-3-138-past");
  driver->Stick({0, 0});
}

// Wherever the walker goes, what stands between him and the camera lets him be seen.
TEST_F(Gallery, TheWalkerBehindTheFlameAStallAPortalAndASign) {
  LaunchHome();
  const std::pair<const char*, Vec3> places[] = {
      {"flame", {0, 0, 5.6f}}, {"stall", {-4, 0, 11.2f}}, {"portal", {0.6f, 0, 16.4f}}, {"sign", {4.4f, 0, -1.7f}}};
  for (const auto& [name, place] : places) {
    Player::instance->Owner().SetPosition(place);
    driver->Play(1.5f);
    Photograph(fmt::format("behind-the-{}", name));
  }
}

// The first minutes at home, as a newcomer walks up to each place that he is led to, from the camera's side: the
// picture is taken at the first stop at which it acts, where he is first seen on it.
TEST_F(Gallery, TheFirstMinutesWhereHeIsFirstSeenOnEachPlace) {
  using namespace TutorialStep;
  const auto at = [](int step, float silver, float essences = 0) {
    Data::MainData record = Graduate();
    for (int later = step; later <= kUpgradeWeapon; ++later) record.tasks[later].isDone = false;
    record.playerActivity.lastTask = step;
    record.playerActivity.finishPrologue = step > kLamp;
    record.playerActivity.finishTutorial = step > kSecondRun;
    record.currencies = {{0}, {silver}, {essences}};
    return record;
  };
  Data::MainData toTheForge = at(kUpgradeWeapon, 0);
  toTheForge.bases.assign(1, {.isUnlock = true});
  toTheForge.basezone.assign(1, {.finish = true});
  const std::pair<const char*, Data::MainData> places[] = {
      {"lamp", at(kLamp, 0)},          {"portal", at(kFirstRun, 0)},  {"stall", at(kOpenStats, 0, 70)},
      {"square", at(kOpenStats, 500)}, {"plot", at(kFirstPlot, 500)}, {"forge", toTheForge}};
  for (const auto& [name, record] : places) {
    // Strides north until it acts; the second time round the picture is taken as he comes to the stop that acts,
    // before the panel that it opens covers him.
    int strides = 0;
    for (const bool photographing : {false, true}) {
      LaunchHome(record);
      const TutorialGuide& guide = *Tutorials::instance->guide;
      const auto presented = [&] {
        return guide.IsPresented() && Player::instance->canMove && Tutorials::instance->Target();
      };
      ASSERT_TRUE(driver->PlayUntil(presented, 10)) << name;
      const Object& place = *Tutorials::instance->Target();
      const auto acted = [&] {
        const auto* area = place.Get<VisitZone>();
        return Scenes::ActiveIndex() != kHomeScene || (area ? area->showUI : !Player::instance->canMove);
      };
      Player::instance->Owner().SetPosition(Flat(guide.ring->Position()) - kForward * 3.0f);
      driver->Play(0.3f);
      for (int stride = 1; stride <= (photographing ? strides : 60); ++stride) {
        driver->Stick({0, 1});
        driver->Step();
        driver->Stick({0, 0});
        if (photographing && stride == strides) Photograph(fmt::format("first-seen-on-the-{}", name));
        driver->Play(0.25f);
        if (!photographing && acted()) {
          strides = stride;
          break;
        }
      }
      ASSERT_GT(strides, 0) << name << " never acts";
    }
  }
}

using EnemyGallery = Gallery;

// Each stage's two new kinds on their own ground: coming, striking and dying.
TEST_P(EnemyGallery, TheKindsThatAStageBrings) {
  Enter(GetParam());
  RemoveEnemies();
  HoldFire();
  Hunter().Owner().SetPosition(Stage().currentMap->enemySpawnZones.front()->Position() * Vec3(1, 0, 1));
  Linger(1.5f);
  for (const int kind : KindsNewInStage(GetParam())) {
    Enemy& enemy = Summon(kind, {3.5f, 0, 2.5f});
    if (enemy.enemyType == EnemyType::Responsive) enemy.Hit(1, /*crit=*/false);
    Linger(0.3f);
    Photograph(fmt::format("enemy-{:02}-coming", kind));
    const float health = Hunter().currentHp;
    ASSERT_TRUE(driver->PlayUntil([&] { return Hunter().currentHp < health; }, 12)) << kind;
    Photograph(fmt::format("enemy-{:02}-striking", kind));
    enemy.Hit(enemy.maxHp, /*crit=*/false);
    Linger(0.6f);
    Photograph(fmt::format("enemy-{:02}-dying", kind));
    Linger(3);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, EnemyGallery, testing::Range(1, 8));

using WeaponGallery = Gallery;

TEST_P(WeaponGallery, WithAShotInTheAir) {
  Enter(1, Armed(GetParam()));
  BeginEmptyBattle();
  Stage().SetLightDuration(99);
  Enemy& dummy = Summon(1, {-3.5f, 0, 4});
  dummy.SetMaxHp(kPlenty);
  dummy.SetSpeed(0);
  Linger(1);
  ASSERT_TRUE(driver->PlayUntil([] { return CountActive<Bullet>() == 0; }, 3));
  ASSERT_TRUE(driver->PlayUntil([] { return CountActive<Bullet>() > 0; }, 3));
  driver->Step(2);
  Photograph(fmt::format("weapon-{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Every, WeaponGallery, testing::Range(0, 6));

// Each thing that is shown turning, at the end of its flourish and then at each quarter of its turn.
using EarnedItemGallery = Gallery;

TEST_P(EarnedItemGallery, AtEachQuarterOfItsTurn) {
  LaunchHome();
  Tutorials::instance->ShowProlougeProps(GetParam());
  driver->Play(1.25f);  // fading in, then the flourish
  for (int quarter = 0; quarter < 4; ++quarter) {
    Photograph(fmt::format("earned-{}-turn-{}", GetParam(), quarter));
    driver->Play(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Both, EarnedItemGallery, testing::Values(0, 1));

using ViewerGallery = Gallery;

TEST_P(ViewerGallery, AtEachQuarterOfItsTurn) {
  LaunchHome(Armed(GetParam()));
  UpgradeWeapon& area = *Make("UpgradeWeapon:").Get<UpgradeWeapon>();
  area.weaponsViewCamera = &Driver::At("WeaponsViewCamera");
  area.Trigger();
  driver->Play(0.7f);
  for (int quarter = 0; quarter < 4; ++quarter) {
    Photograph(fmt::format("viewer-{}-turn-{}", GetParam(), quarter));
    driver->Play(2.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, ViewerGallery, testing::Range(0, 6));

}  // namespace
