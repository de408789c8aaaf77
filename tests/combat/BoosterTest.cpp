/*
 * Sets three boosters down ahead of the hunter, moves him onto each in turn, and checks what it
 * gives him and that it sends one event.
 */
#include "combat/boosters/BoosterManager.h"
#include "support/FieldTest.h"

namespace {

class BoosterTest : public FieldTest {
 protected:
  Object& Place(std::string_view name, float x) {
    return Make(fmt::format("{{use: Prefabs/Stage/{}, position: [{}, 0, {}]}}", name, field.x + x, field.z + 3));
  }

  void Collect(const Object& booster) {
    Hunter().Owner().SetPosition(booster.Position());
    driver->Step(3);
    EXPECT_FALSE(booster.IsActive());
  }
};

TEST_F(BoosterTest, EachActsOnceWhenTheHunterTouchesIt) {
  const Object& health = Place("HealthBooster", -3);
  const Object& light = Place("LightBooster", 0);
  const Object& speed = Place("SpeedBooster", 3);
  driver->Play(1.5f);
  Photograph("Boosters");
  // Empties the events gathered so far, so that the last check sees those of the three boosters
  // alone.
  TakeEventNames();
  const BoosterManager& start = *BoosterManager::Instance;

  Collect(health);
  EXPECT_NEAR(Hunter().GetCurrentHP(), kHealth + 0.3f * start.baseHp, 0.01f) << "even above his maximum";

  const float lightLeft = Stage().currentLightTime();
  Collect(light);
  EXPECT_NEAR(Stage().currentLightTime(), lightLeft + 5, 0.1f);

  Collect(speed);
  // At 4.8 s the speed is still 1.6 times the base and at 5.2 s 1.1 times, so the boost must end
  // in between.
  driver->Play(4.8f);
  EXPECT_FLOAT_EQ(Hunter().GetSpeed(), 1.6f * start.baseSpeed);
  driver->Play(0.4f);
  EXPECT_FLOAT_EQ(Hunter().GetSpeed(), 1.1f * start.baseSpeed);

  EXPECT_THAT(TakeEventNames(),
              testing::ElementsAre("Booster_HealthPack_1", "Booster_TimeExtender_1", "Booster_SpeedBoost_1"));
}

}  // namespace
