#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace playtest {

// Whole campaigns, each played by the pilot from an empty data folder in a `playtest` of its own, all at once, and what
// they come to: the table of docs/pace.md.

struct PlayedCampaign {
  using Json = nlohmann::ordered_json;

  int seed = 0;
  Json runs;                             // as `autoplay` answers them
  std::vector<std::string> weaponNames;  // of the weapon list, by id
  std::string answers;                   // every line that the driver answered, record and all

  // The runs in that stage, or all of them for 0.
  int Runs(int stage = 0, const std::string& ending = "") const;

  // Seconds from the start to the win of that stage; none if it was never won.
  std::optional<double> WonAt(int stage) const;

  // Whether the record at the end holds every weapon unlocked.
  bool BoughtEveryWeapon() const;
};

// The stages of the campaign, read from the portals that the home world's `GateManager` lists, one for each stage:
// so the last of them is the one whose boss ends it.
int CampaignStages();

// For at most that many seconds of game time each, at most `jobs` at once. Throws if a driver fails.
std::vector<PlayedCampaign> PlayCampaigns(const std::filesystem::path& playtest, const std::vector<int>& seeds,
                                          double seconds, int jobs);

// The table of runs, minutes, deaths, upgrade levels and weapons at each stage's win, for each seed in turn, and the
// seeds on which every weapon was bought.
std::string PaceTable(const std::vector<PlayedCampaign>& campaigns);

// The guide's text with its table, from the line that heads it to the one that names the seeds on which every weapon
// was bought, replaced by `table`, as PaceTable writes it. Throws if the guide has no such table.
std::string WithPaceTable(const std::string& guide, const std::string& table);

// The middle value of an odd number of them.
template <class T>
T Median(std::vector<T> values) {
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values.at(values.size() / 2);
}

}  // namespace playtest
