#include "playtest/pilot/Pilot.h"
#include "support/GameTest.h"

namespace {

constexpr double kHour = 3600;

class Campaign : public GameTest {
 protected:
  // From an empty data folder. Returns the record at the end.
  std::string PlayFromNothing(double mostSeconds) {
    driver.reset();
    std::filesystem::remove_all(folder.Path());
    options.game.seed = 1;
    Launch();
    Pilot pilot(*driver);
    pilot.Play(mostSeconds);
    runs = pilot.Runs();
    return Record().ToJson();
  }

  std::vector<Pilot::Run> runs;
};

TEST_F(Campaign, ThePilotBeatsTheLastBossAtTheIntendedPaceAndASeedReplaysExactly) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "too slow under the sanitizers, which get the first quarter of an hour below";
#endif
  const std::string record = PlayFromNothing(4 * kHour);
  ASSERT_TRUE(Record().gates.at(6).isComplete);
  EXPECT_GT(runs.back().endedAt, 1.5 * kHour);
  EXPECT_EQ(runs.front().ending, Ending::LightOut);
  const auto forestRuns = std::ranges::count(runs, 1, &Pilot::Run::stage);
  EXPECT_TRUE(forestRuns >= 4 && forestRuns <= 8) << forestRuns;
  EXPECT_TRUE(std::ranges::all_of(Record().weapons, &Data::_Weapon::isUnlock));

  EXPECT_EQ(PlayFromNothing(4 * kHour), record);
}

TEST_F(Campaign, TheFirstBossFallsInTheFirstQuarterOfAnHour) {
  PlayFromNothing(kHour / 4);
  EXPECT_TRUE(Record().gates.at(0).isComplete);
}

}  // namespace
