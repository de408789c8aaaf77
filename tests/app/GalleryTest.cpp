// Tours for `./dev gallery`, of the sights that no other test passes.
#include <set>

#include "combat/map/EnemySpawnZone.h"
#include "enemies/Dodger.h"
#include "home/player/Player.h"
#include "support/StageTest.h"

namespace {

constexpr float kPlenty = 1e6f;

class Gallery : public StageTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (!std::getenv("WICKWARD_SHOTS")) GTEST_SKIP() << "only for ./dev gallery";
  }

  void Enter(int stage) {
    LaunchHome(Veteran());
    EnterStage(stage);
    Hunter().SetMaxHP(kPlenty);
    Hunter().SetCurrentHP(kPlenty);
    Stage().SetLightDuration(99);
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

TEST_P(HomeGallery, EarlyAndFullyBuilt) {
  const int world = GetParam();
  const std::vector<Vec3> views = world == 0
                                      ? std::vector<Vec3>{{0, 0, -1}, {-8, 0, 0}, {8, 0, 0}, {0, 0, 12}, {0, 0, -11}}
                                      : std::vector<Vec3>{{200, 0, -2}, {200, 0, 10}};
  for (const bool built : {false, true}) {
    Data::MainData record = Graduate();
    record.playerActivity.currentWorld = world;
    const int stagesWon = built ? 7 : world * 5;
    record.gates.assign(stagesWon, {.isUnlock = true, .isComplete = true});
    record.gatezone.assign(std::min(stagesWon, 6), {.finish = true});
    record.basezone.assign(built ? 4 : 0, {.finish = true});
    record.bases.assign(built ? 4 : 0, {.isUnlock = true});
    LaunchHome(record);
    for (std::size_t view = 0; view < views.size(); ++view) {
      Player::instance->Owner().SetPosition(views[view]);
      driver->Play(1.5f);
      Photograph(fmt::format("world-{}-{}-{}", world + 1, built ? "built" : "early", view));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Both, HomeGallery, testing::Values(0, 1));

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
      Linger(1.6f);
      Photograph(Name(fmt::format("fight-{}", zone / 2)));
    }
  }

  // Each attack twice: as it winds up, and as it lands.
  void WatchBoss(std::size_t attacks) {
    std::set<std::string> seen;
    const auto beginsNewAttack = [&] {
      const std::string state = BossState();
      return (state.starts_with("Attack") || state == "Summon" || state == "Jump") && seen.insert(state).second;
    };
    while (seen.size() < attacks) {
      ASSERT_TRUE(driver->PlayUntil(beginsNewAttack, 60)) << "after " << testing::PrintToString(seen);
      const std::string attack = BossState();
      driver->PlayUntil([&] { return CountDangerMarks() > 0 || BossState() != attack; }, 1);
      for (const char* moment : {"a", "b"}) {
        if (BossState() == attack) Linger(0.45f);
        Photograph(fmt::format("boss-{}-{}-{}", GetParam(), attack, moment));
      }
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
  if (GetParam() <= 7) WatchBoss(GetParam() == 7 ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Every, StageGallery, testing::Values(1, 2, 3, 4, 5, 6, 7, 1001, 1002));

using EnemyGallery = Gallery;

// Each stage's two new kinds on their own ground: coming, striking and dying.
TEST_P(EnemyGallery, TheKindsThatAStageBrings) {
  const std::vector<int> kKinds[] = {{1, 2}, {5, 6}, {3, 4}, {7, 8, 18}, {9, 10}, {11, 12}, {13, 14}};
  Enter(GetParam());
  RemoveEnemies();
  HoldFire();
  Hunter().Owner().SetPosition(Stage().currentMap->enemySpawnZones.front()->Position() * Vec3(1, 0, 1));
  Linger(1.5f);
  for (const int kind : kKinds[GetParam() - 1]) {
    Enemy& enemy = Summon(kind, {1, 0, 4});
    if (enemy.enemyType == EnemyType::Responsive) enemy.Hit(1, /*crit=*/false);
    Linger(0.6f);
    Photograph(fmt::format("enemy-{:02}-coming", kind));
    const float health = Hunter().currentHp;
    ASSERT_TRUE(driver->PlayUntil([&] { return Hunter().currentHp < health; }, 12)) << kind;
    Photograph(fmt::format("enemy-{:02}-striking", kind));
    enemy.Hit(kPlenty, /*crit=*/false);
    Linger(0.6f);
    Photograph(fmt::format("enemy-{:02}-dying", kind));
    Linger(3);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, EnemyGallery, testing::Range(1, 8));

}  // namespace
