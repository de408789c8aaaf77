#include "engine/base/Files.h"
#include "playtest/Campaigns.h"
#include "playtest/Jobs.h"
#include "playtest/pilot/Pilot.h"
#include "support/EnemyKinds.h"
#include "support/GameTest.h"
#include "support/TemporaryFolder.h"

using namespace playtest;
using testing::HasSubstr;

namespace {

constexpr double kHour = 3600;

// The aim of docs/pace.md: the first boss falls after four to eight runs, the last after one and a half to four hours.
constexpr int kFewestForestRuns = 4;
constexpr int kMostForestRuns = 8;
constexpr double kShortestCampaign = 1.5 * kHour;
constexpr double kLongestCampaign = 4 * kHour;

class Campaign : public GameTest {};

// The campaign is judged by the middle one of five seeds, so that one seed's luck neither passes nor fails it. Each
// plays in a driver of its own, as many side by side as WICKWARD_JOBS allows, and one seed is played twice to see that
// it replays exactly.
TEST_F(Campaign, ThePilotBeatsTheLastBossAtTheIntendedPaceAndASeedReplaysExactly) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "too slow under the sanitizers, which get the first quarter of an hour below";
#endif
  const std::vector<int> seeds{1, 2, 3, 4, 5, 1};
  const std::vector<PlayedCampaign> played =
      PlayCampaigns(ProgramFolder() / "playtest", seeds, kLongestCampaign, JobCount());
  EXPECT_EQ(played.back().answers, played.front().answers) << "seed 1 played twice";
  const std::vector<PlayedCampaign> campaigns(played.begin(), played.end() - 1);
  const std::string table = PaceTable(campaigns);

  std::vector<double> lengths;
  std::vector<int> forestRuns;
  std::vector<int> startsInTheDark;  // 1 or 0, so that the median is the most
  std::vector<int> boughtEveryWeapon;
  for (const PlayedCampaign& campaign : campaigns) {
    lengths.push_back(campaign.WonAt(CampaignStages()).value_or(INFINITY));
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

// The tools' job count comes from WICKWARD_JOBS, as `./dev --jobs` sets it, and else is every core.
TEST(JobCount, IsWhatWickwardJobsSaysOrEveryCore) {
  const char* before = std::getenv("WICKWARD_JOBS");
  const std::string kept = before ? before : "";
  const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  const std::pair<const char*, int> cases[] = {{"3", 3},      {"12", 12},      {"0", cores}, {"-2", cores},
                                               {"4x", cores}, {"four", cores}, {"", cores}};
  for (const auto& [set, jobs] : cases) {
    setenv("WICKWARD_JOBS", set, 1);
    EXPECT_EQ(JobCount(), jobs) << "WICKWARD_JOBS=" << set;
  }
  unsetenv("WICKWARD_JOBS");
  EXPECT_EQ(JobCount(), cores);
  if (before) setenv("WICKWARD_JOBS", kept.c_str(), 1);
}

// A stand-in for the driver, which answers as `playtest` does and notes how many of it run at once. Seed 3 fails.
constexpr const char* kFakeDriver = R"(#!/bin/sh
here=$(dirname "$0")
seed=$4
cat >/dev/null
touch "$here/running.$seed"
ls "$here" | grep -c '^running' >>"$here/side-by-side"
sleep 0.3
rm "$here/running.$seed"
[ "$seed" = 3 ] && [ -e "$here/fail" ] && { echo '{"ok": false, "error": "broken"}'; exit 0; }
echo '{"ok": true, "runs": [{"stage": 1, "ending": "win", "ended_at": '"$seed"'0}]}'
echo '{"ok": true, "found": [{"fields": {"weapon": [{"name": "Crossbow"}]}}]}'
echo '{"ok": true, "record": {"weapons": [{"isUnlock": true}]}}'
)";

// Each seed in a driver of its own, never more at once than the jobs allow, and the campaigns in the seeds' order.
TEST(PlayCampaigns, KeepsToItsJobsAndToTheSeedsOrder) {
  const TemporaryFolder drivers;
  const std::filesystem::path fake = drivers.Path() / "playtest";
  engine::ReplaceFile(fake, kFakeDriver);
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  const std::vector<int> seeds{5, 4, 3, 2, 1, 6};
  const std::vector<PlayedCampaign> played = PlayCampaigns(fake, seeds, 60, 2);
  ASSERT_EQ(played.size(), seeds.size());
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    EXPECT_EQ(played[i].seed, seeds[i]);
    EXPECT_EQ(played[i].WonAt(1), seeds[i] * 10);
    EXPECT_THAT(played[i].weaponNames, testing::ElementsAre("Crossbow"));
  }
  const std::set<int> sideBySide =
      NumbersIn(ReadFile(drivers.Path() / "side-by-side").value_or(""), std::regex(R"((\d+))"));
  EXPECT_THAT(sideBySide, testing::Contains(2)) << "two at once";
  EXPECT_THAT(sideBySide, testing::Each(testing::Le(2)));

  engine::ReplaceFile(drivers.Path() / "fail", "");
  EXPECT_THAT([&] { PlayCampaigns(fake, seeds, 60, 3); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("the driver of seed 3 answered")));
}

// `./dev pace` writes its table into the guide, which must hold one of the shape that it writes, for every stage.
TEST(PaceGuide, HoldsATableThatPaceRewritesWithTheTextAroundIt) {
  const std::string head = PaceTable({}).substr(0, PaceTable({}).find('\n') + 1);
  const std::string table = head + "|---|\n| 1 New |\n\nEvery weapon was bought on the seeds 2.\n";
  const std::string old = head + "|---|\n| 1 Old |\n| 2 Old |\n\nEvery weapon was bought on the seeds 1 3.\n";
  struct Case {
    std::string guide, written;
  };
  for (const auto& [guide, written] : std::vector<Case>{
           {"# Pace\n\nText.\n\n" + old + "\nMore text.\n", "# Pace\n\nText.\n\n" + table + "\nMore text.\n"},
           {old, table},
           {"Text.\n" + old, "Text.\n" + table},
       }) {
    EXPECT_EQ(WithPaceTable(guide, table), written) << guide;
  }
  for (const std::string& guide :
       std::vector<std::string>{"# Pace\n\nNo table.\n", "Text.\n" + head + "| 1 Old |\n",
                                "Text.\n| stage | runs |\n| 1 Old |\n\nEvery weapon was bought on the seeds 1.\n"}) {
    EXPECT_THROW(WithPaceTable(guide, table), std::runtime_error) << guide;
  }

  const std::string guide = ReadFile(WICKWARD_DOCS "/pace.md").value_or("");
  EXPECT_THAT(guide, HasSubstr("`./dev pace`"));
  const std::string rewritten = WithPaceTable(guide, PaceTable({}));
  int stageRows = 0;
  for (int stage = 1; stage <= CampaignStages() + 1; ++stage)
    stageRows += guide.find(fmt::format("\n| {} ", stage)) != std::string::npos;
  EXPECT_EQ(stageRows, CampaignStages()) << "a row for each stage of the campaign, and no more";
  EXPECT_THAT(rewritten, testing::StartsWith(guide.substr(0, guide.find(head))));
  const std::size_t after = guide.find('\n', guide.find("\nEvery weapon was bought") + 1) + 1;
  EXPECT_THAT(rewritten, testing::EndsWith(guide.substr(after)));
}

TEST_F(Campaign, TheFirstBossFallsInTheFirstQuarterOfAnHour) {
  options.game.seed = 1;
  Launch();
  Pilot(*driver).Play(kHour / 4);
  EXPECT_TRUE(Record().gates.at(0).isComplete);
}

}  // namespace
