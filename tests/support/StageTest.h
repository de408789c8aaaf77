#pragma once

#include "combat/map/Map.h"
#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "combat/ui/CombatScene_UIManager.h"
#include "enemies/Enemy.h"
#include "enemies/bosses/Boss.h"
#include "home/wallet/CurrencyManager.h"
#include "playtest/Campaigns.h"
#include "support/GameTest.h"

// Scenes set in the real first stage.
class StageTest : public GameTest {
 protected:
  // Someone who has been home long enough for the gates to have their rows.
  static Data::MainData Veteran() {
    Data::MainData record = Graduate();
    record.gates.resize(playtest::CampaignStages());
    return record;
  }

  void EnterForest(const Data::MainData& record = Veteran()) {
    LaunchHome(record);
    EnterStage(1);
  }

  // Takes the stage's own enemies away and walks out of the safe zone, to stand on the trail with light to spare.
  void BeginEmptyBattle() {
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
    Stage().SetLightDuration(600);
    WalkNorthUntil([] { return Hunter().Position().z > 15; });
  }

  void EnterArena() {
    Hunter().Owner().SetPosition(Vec3(0, 0, Stage().currentMap->bossZone->minZ - 4));
    WalkNorthUntil([] { return Stage().isInBossZone; });
  }

  void WalkNorthUntil(const std::function<bool()>& arrived) {
    driver->Stick({0, 1});
    EXPECT_TRUE(driver->PlayUntil(arrived, 10));
    driver->Stick({0, 0});
    driver->Step();
  }

  // One enemy of that kind, placed as by a spawn zone, that far from the hunter.
  Enemy& Summon(int id, const Vec3& offset) {
    driver->Spawn(1, fmt::format("Prefabs/Enemies/Enemy{}", id));
    Enemy& enemy = *Stage().enemies.back();
    enemy.Owner().SetPosition(Hunter().Position() + offset);
    driver->Step();
    return enemy;
  }

  static void HoldFire() { Hunter().attackRange = 0; }

  template <class T>
  static std::size_t CountActive() {
    return World::Current().Root().GetAllBelow<T>().size();
  }

  // Game seconds until the condition holds; -1 when it does not within half a minute.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::RealNow();
    return driver->PlayUntil(condition, 30) ? Time::RealNow() - start : -1;
  }
};
