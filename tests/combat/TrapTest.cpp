/*
 * Sets one trap at a time in the middle of the field and judges it by what the hunter loses, in
 * health or in speed. Place gives each trap the same timing, a cycle of 5 s, and the waits in the
 * tests are cut to fit it, so the two must change together. PutHunter's places are offsets from
 * the trap.
 */
#include "combat/traps/FireTrap.h"
#include "combat/traps/SlowTrap.h"
#include "engine/render/Model.h"
#include "support/FieldTest.h"

namespace {

class TrapTest : public FieldTest {
 protected:
  static constexpr Vec3 kOutside{0, 0, -4};

  // In the middle of the field; it comes on after 2 s, for 2 s, and rests for 3 s.
  Trap& Place(std::string_view name, std::string_view more = "") {
    // The extra settings follow the last comma; with none, a trailing comma is left, which YAML
    // allows.
    base =
        &Make(fmt::format("{{use: Prefabs/Stage/{}, position: [{}, 0, {}], with: {{startTime: 2, secondsOn: 2, "
                          "secondsOff: 3, {}}}}}",
                          name, field.x, field.z, more));
    return *base->GetBelow<Trap>();
  }

  std::string Look() const {
    // The effect is asked about before the warning, so a trap showing both counts as on.
    if (!base->Get<Model>()->IsRunning()) return "gone";
    if (base->Find("Effect")->IsActive()) return "on";
    return base->Find("Warning")->IsActive() ? "warning" : "resting";
  }

  float LossOver(float seconds) {
    const float before = HealthLost();
    driver->Play(seconds);
    return HealthLost() - before;
  }

  Ref<Object> base;
};

TEST_F(TrapTest, FireAndPoisonWarnAndThenHurtOnlyWhileOn) {
  for (const std::string name : {"FireTrap", "PosionTrap"}) {
    SCOPED_TRACE(name);
    Place(name, "damage: 7");
    // This shifts each check 0.1 s past the trap's own changes. He is looked at 0.8 s in
    // (resting), 1.8 s (warning) and 3.7 s (on, from 2 to 4). The waits of a cycle add up to 5 s,
    // so the second meets the same moments.
    driver->Play(0.1f);
    for (int cycle = 0; cycle < 2; ++cycle) {
      EXPECT_EQ(LossOver(0.7f), 0);
      EXPECT_EQ(Look(), "resting");
      EXPECT_EQ(LossOver(1), 0);
      EXPECT_EQ(Look(), "warning");
      Photograph(name + "Warning");
      // Were the gap 0.5 s, 1.9 / 0.5 = 3.8 would allow 3 or 4 hits, a loss of 21 to 28.
      const float hits = 1.9f / Hunter().timeBetween2Hit;  // one each time his safety after a hit runs out
      EXPECT_THAT(LossOver(1.9f), testing::AllOf(testing::Ge(std::floor(hits) * 7), testing::Le(std::ceil(hits) * 7)));
      EXPECT_EQ(Look(), "on");
      Photograph(name + "On");
      // Passes over the switching off at 4 s, where a last hit may still fall, without judging it.
      driver->Play(0.45f);
      EXPECT_EQ(LossOver(0.95f), 0) << "it has gone off, though the flame is still drawing back";
    }
    base->Destroy();
  }
}

TEST_F(TrapTest, FlameSweepsOutFromTheHeadAndSparesWhoeverStandsBesideIt) {
  PutHunter({-2.5f, 0, 0});
  const Trap& trap = Place("FireTrap");
  ASSERT_TRUE(driver->PlayUntil([&] { return trap.isActive; }, 3));
  EXPECT_EQ(LossOver(0.2f), 0) << "it has not reached the far end yet";
  EXPECT_GT(LossOver(0.3f), 0);

  PutHunter({0, 0, -1.3f});
  Driver::Spawn(1, "Prefabs/Enemies/Enemy1");
  Stage().enemies.back()->Owner().SetPosition(field);
  // Disabled, the enemy only stands in the flame, so any loss would be the trap's doing. The 1.2 s
  // end 1.7 s after it came on, within its 2 s.
  Stage().enemies.back()->SetEnabled(false);
  EXPECT_EQ(LossOver(1.2f), 0);
}

TEST_F(TrapTest, SlowTrapSlowsOnlyWhoeverIsInItWhileItIsOn) {
  const float speed = Hunter().GetSpeed();
  const Trap& trap = Place("SlowTrap", "slowPercent: 30");
  const auto speedOnce = [&](bool active) {
    // The limit of 4 s outlasts the longest phase, the 3 s of rest.
    EXPECT_TRUE(driver->PlayUntil([&] { return trap.isActive == active; }, 4));
    driver->Play(0.5f);
    return Hunter().GetSpeed();
  };
  EXPECT_FLOAT_EQ(speedOnce(false), speed);
  EXPECT_FLOAT_EQ(speedOnce(true), 0.7f * speed);
  EXPECT_EQ(Look(), "on");
  Photograph("SlowTrapOn");
  EXPECT_FLOAT_EQ(speedOnce(false), speed);
  EXPECT_EQ(Look(), "resting");
  // He has not entered anew, so the trap must slow whoever is already inside when it comes on.
  EXPECT_FLOAT_EQ(speedOnce(true), 0.7f * speed) << "he has stayed in it";

  speedOnce(false);
  PutHunter(kOutside);
  EXPECT_FLOAT_EQ(speedOnce(true), speed) << "he left while it was off";
  PutHunter({0, 0, 0});
  EXPECT_FLOAT_EQ(speedOnce(true), 0.7f * speed);
  // The trap has been on for 0.5 s, so the next wait ends at once and his speed is read in the
  // same spell.
  PutHunter(kOutside);
  EXPECT_FLOAT_EQ(speedOnce(true), speed) << "he left while it was on";
}

}  // namespace
