/*
 * Makes game records for set amounts of progress, the richer one built on top of the plainer, and
 * writes a record as the preferences file in a data folder.
 */
#include "playtest/SavedGames.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "core/Prelude.h"
#include "home/tutorial/TutorialStep.h"

namespace playtest {

namespace SavedGames {

Data::MainData Graduate() {
  Data::MainData record;
  Data::PlayerActivity& activity = record.playerActivity;
  activity.isFinishTutorialGamePlay = true;
  activity.finishPrologue = activity.finishTutorial = activity.staterpack = 1;
  activity.lastTask = TutorialStep::kUpgradeWeapon;
  // One longer than the step's number, so that the step itself is a valid index and counts as done
  // like those before it.
  record.tasks.assign(TutorialStep::kUpgradeWeapon + 1, {.isDone = true});
  return record;
}

Data::MainData Veteran(int portals) {
  constexpr int kBases = 4;
  constexpr int kWeapons = 6;
  // Becomes a list length below, so portals must be at least 1. With 6 portals it is 5: five gates
  // complete and a sixth only unlocked, six weapons with the last in hand, and four bases, which
  // is the cap.
  const int wins = portals - 1;
  Data::MainData record = Graduate();
  record.currencies = {{300}, {20'000.0f * static_cast<float>(portals)}, {400}, {40}};
  record.stats = {{.level = 6 * portals}, {.level = portals}, {.level = 30 * portals}, {.level = portals}};
  record.weapons.assign(std::min(portals, kWeapons), {.isUnlock = true, .level = 2});
  record.playerActivity.currentWeapon = static_cast<int>(record.weapons.size()) - 1;
  record.playerActivity.defeatBoss = wins > 0 ? 1 : 0;
  record.gates.assign(wins, {.canClaim = true, .haveReward = true, .isUnlock = true, .isComplete = true, .best = 1});
  record.gates.push_back({.isUnlock = true});
  record.gatezone.assign(wins, {.finish = true});
  record.bases.assign(std::min(wins, kBases), {.isUnlock = true});
  record.basezone.assign(record.bases.size(), {.finish = true, .progress = 1});
  return record;
}

void Store(const std::filesystem::path& folder, const Data::MainData& record) {
  // The game stores no record before it has marked the first play, so one of nothing is a game never started.
  if (!record.HoldsProgress()) {
    std::filesystem::remove(folder / "preferences.json");
    return;
  }
  // Opening the stream empties the file, so whatever else it held is gone.
  std::ofstream(folder / "preferences.json") << nlohmann::json{{"mainData", record.ToJson()}};
}

}  // namespace SavedGames

}  // namespace playtest
