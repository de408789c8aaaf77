#pragma once

#include "combat/map/Map.h"
#include "combat/player/PlayerCombat.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "enemies/Enemy.h"
#include "support/GameTest.h"

// The first stage with the battle begun and its own enemies gone. The hunter stands on open ground, holds his fire, and
// has health and light to spare.
class FieldTest : public GameTest {
 protected:
  static constexpr float kHealth = 10000;

  void SetUp() override {
    LaunchHome();
    EnterStage(1);
    RemoveEnemies();
    PutHunter({0, 0, 0});
    Hunter().SetRange(0);
    Hunter().SetMaxHP(kHealth);
    Hunter().SetCurrentHP(kHealth);
    Stage().SetLightDuration(1000);
    driver->Play(0.2f);
    ASSERT_EQ(Stage().State, CombatSceneState::Battle);
  }

  static void RemoveEnemies() {
    for (const Ref<Enemy>& enemy : std::exchange(Stage().enemies, {})) enemy->Owner().Destroy();
  }

  void PutHunter(const Vec3& offset) const { Hunter().Owner().SetPosition(field + offset); }
  static float HealthLost() { return kHealth - Hunter().GetCurrentHP(); }

  // The components of that type whose objects are switched on.
  template <class T>
  static std::vector<T*> Running(std::string_view typeName) {
    std::vector<T*> running;
    for (Component* found : Driver::Find(typeName)) {
      if (found->IsRunning()) running.push_back(static_cast<T*>(found));
    }
    return running;
  }

  const Vec3 field{0, 0, 20};  // in the first clearing
};
