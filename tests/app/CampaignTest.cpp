#include "engine/base/Files.h"
#include "playtest/Campaigns.h"
#include "playtest/pilot/Pilot.h"
#include "support/GameTest.h"

using namespace playtest;

namespace {

constexpr double kHour = 3600;

// The aim of docs/pace.md: the first boss falls after four to eight runs, the last after one and a half to four hours.
constexpr int kFewestForestRuns = 4;
constexpr int kMostForestRuns = 8;
constexpr double kShortestCampaign = 1.5 * kHour;
constexpr double kLongestCampaign = 4 * kHour;

class Campaign : public GameTest {};

// The campaign is judged by the middle one of five seeds, so that one seed's luck neither passes nor fails it. Each
// plays in a driver of its own, side by side, and one seed is played twice to see that it replays exactly.
TEST_F(Campaign, ThePilotBeatsTheLastBossAtTheIntendedPaceAndASeedReplaysExactly) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "too slow under the sanitizers, which get the first quarter of an hour below";
#endif
  const std::vector<int> seeds{1, 2, 3, 4, 5, 1};
  const std::vector<PlayedCampaign> played = PlayCampaigns(ProgramFolder() / "playtest", seeds, kLongestCampaign);
  EXPECT_EQ(played.back().answers, played.front().answers) << "seed 1 played twice";
  const std::vector<PlayedCampaign> campaigns(played.begin(), played.end() - 1);
  const std::string table = PaceTable(campaigns);

  std::vector<double> lengths;
  std::vector<int> forestRuns;
  std::vector<int> startsInTheDark;  // 1 or 0, so that the median is the most
  std::vector<int> boughtEveryWeapon;
  for (const PlayedCampaign& campaign : campaigns) {
    lengths.push_back(campaign.WonAt(kLastStage).value_or(INFINITY));
    forestRuns.push_back(campaign.Runs(1));
    startsInTheDark.push_back(campaign.runs.empty() ? 0 : campaign.runs.front()["ending"] == "light out");
    boughtEveryWeapon.push_back(campaign.BoughtEveryWeapon());
  }
  const double length = Median(lengths);
  EXPECT_TRUE(length >= kShortestCampaign && length <= kLongestCampaign) << length / kHour << " hours\n" << table;
  const int forest = Median(forestRuns);
  EXPECT_TRUE(forest >= kFewestForestRuns && forest <= kMostForestRuns) << forest << " runs\n" << table;
  EXPECT_TRUE(Median(startsInTheDark)) << "the light runs out in the first run\n" << table;
  EXPECT_TRUE(Median(boughtEveryWeapon)) << "he buys every weapon\n" << table;
}

TEST_F(Campaign, TheFirstBossFallsInTheFirstQuarterOfAnHour) {
  options.game.seed = 1;
  Launch();
  Pilot(*driver).Play(kHour / 4);
  EXPECT_TRUE(Record().gates.at(0).isComplete);
}

}  // namespace
