#include "Monkey.h"
#include "Runs.h"
#include "playtest/Campaigns.h"
#include "playtest/SavedGames.h"

namespace faults {

using namespace playtest;

namespace {

constexpr double kCaseSeconds = 180;
constexpr int kFirstPortalOfSecondWorld = 6;

}  // namespace

// Every fourth case begins a new game; the others begin somewhere along the way.
void PlayAtRandom(Trial& trial) {
  Sandbox game;
  game.options.game.seed = trial.Below(1'000'000);
  if (trial.number % 4 != 0) {
    const int portals = 1 + trial.Below(CampaignStages());
    Data::MainData record = SavedGames::Veteran(portals);
    if (trial.OneIn(3)) record.stats.clear();  // too weak for where he is
    if (portals >= kFirstPortalOfSecondWorld) record.playerActivity.currentWorld = trial.Below(2);
    SavedGames::Store(game.DataFolder(), record);
  }
  game.Launch();
  Monkey monkey(game, trial, LogLevel::Error);
  monkey.Play(kCaseSeconds);
  monkey.PlayUntilFree();
  game.driver.reset();
  game.CheckLog(LogLevel::Error);
}

}  // namespace faults
