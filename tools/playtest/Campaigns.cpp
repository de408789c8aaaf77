#include "playtest/Campaigns.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>

#include "core/Prelude.h"
#include "engine/base/Files.h"

namespace playtest {

namespace {

using Json = PlayedCampaign::Json;

constexpr double kMinute = 60;

// Stage N's title, as the stage opens with it, shortened for a table: "The Frozen Keep" is "Frozen keep".
std::string StageName(int stage) {
  const std::filesystem::path assets = engine::ProgramFolder() / "assets";
  const std::string file = stage == 1 ? "Prefabs/MapUnit/Map 1.yaml" : fmt::format("Stages/Map {}.yaml", stage);
  const std::string text = engine::ReadFile(assets / file).value_or("");
  std::smatch title;
  if (!std::regex_search(text, title, std::regex(R"(\btitle: (?:The )?([^\n]+))"))) return std::to_string(stage);
  std::string name = title[1];
  std::transform(name.begin() + 1, name.end(), name.begin() + 1, [](unsigned char c) { return std::tolower(c); });
  return name;
}

// "8–10", or "16" where they agree.
std::string Span(const std::vector<int>& values) {
  const auto [lowest, highest] = std::ranges::minmax(values);
  return lowest == highest ? std::to_string(lowest) : fmt::format("{}–{}", lowest, highest);
}

struct Process {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe{nullptr, pclose};
  std::filesystem::path folder;
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

}  // namespace

int PlayedCampaign::Runs(int stage, const std::string& ending) const {
  return static_cast<int>(std::ranges::count_if(runs, [&](const Json& run) {
    return (stage == 0 || run["stage"] == stage) && (ending.empty() || run["ending"] == ending);
  }));
}

std::optional<double> PlayedCampaign::WonAt(int stage) const {
  for (const Json& run : runs) {
    if (run["stage"] == stage && run["ending"] == "win") return run["ended_at"].get<double>();
  }
  return std::nullopt;
}

bool PlayedCampaign::BoughtEveryWeapon() const {
  const Json record = Json::parse(answers.substr(answers.rfind("\n{") + 1))["record"];
  return std::ranges::all_of(record["weapons"], [](const Json& weapon) { return weapon["isUnlock"] == true; });
}

std::vector<PlayedCampaign> PlayCampaigns(const std::filesystem::path& playtest, const std::vector<int>& seeds,
                                          double seconds) {
  std::vector<Process> drivers;
  for (const int seed : seeds) {
    std::string folder = (std::filesystem::temp_directory_path() / "wickward-pace-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
    const std::string command =
        fmt::format("printf 'autoplay {}\\nfind WeaponList\\nrecord\\n' | {} --data {} --seed {}", seconds,
                    Quoted(playtest), Quoted(folder), seed);
    drivers.push_back({{popen(command.c_str(), "r"), pclose}, folder});
    if (!drivers.back().pipe) throw std::runtime_error("cannot start " + playtest.string());
  }

  std::vector<PlayedCampaign> campaigns;
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    PlayedCampaign& campaign = campaigns.emplace_back(PlayedCampaign{.seed = seeds[i]});
    std::vector<Json> answers;
    std::string line;
    for (int c = 0; (c = std::fgetc(drivers[i].pipe.get())) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      campaign.answers += line + "\n";
      answers.push_back(Json::parse(line, nullptr, /*allow_exceptions=*/false));
      line.clear();
    }
    drivers[i].pipe.reset();
    std::filesystem::remove_all(drivers[i].folder);
    if (answers.size() != 3 ||
        !std::ranges::all_of(answers, [](const Json& answer) { return answer.value("ok", false); }))
      throw std::runtime_error(fmt::format("the driver of seed {} answered:\n{}", seeds[i], campaign.answers));
    campaign.runs = answers[0]["runs"];
    for (const Json& weapon : answers[1]["found"].at(0)["fields"]["weapon"])
      campaign.weaponNames.push_back(weapon["name"]);
  }
  return campaigns;
}

std::string PaceTable(const std::vector<PlayedCampaign>& campaigns) {
  std::string table =
      "| stage | runs | minutes | deaths | light | speed | health | income | weapon at the win |\n"
      "|---|---|---|---|---|---|---|---|---|\n";
  std::vector<int> allRuns;
  std::vector<std::string> allMinutes;
  std::vector<int> allDeaths;
  std::vector<int> armed;  // the seeds on which he bought every weapon
  for (const PlayedCampaign& campaign : campaigns) {
    if (campaign.BoughtEveryWeapon()) armed.push_back(campaign.seed);
    allRuns.push_back(campaign.Runs());
    allDeaths.push_back(campaign.Runs(0, "death"));
    const std::optional<double> end = campaign.WonAt(kLastStage);
    allMinutes.push_back(end ? std::to_string(std::lround(*end / kMinute)) : "–");
  }

  for (int stage = 1; stage <= kLastStage; ++stage) {
    std::vector<int> runs;
    std::vector<std::string> minutes;
    std::vector<int> deaths;
    std::vector<std::vector<int>> levels;                  // by upgrade, at the win
    std::map<std::size_t, std::vector<int>> weaponLevels;  // by id, at the win
    for (const PlayedCampaign& campaign : campaigns) {
      runs.push_back(campaign.Runs(stage));
      deaths.push_back(campaign.Runs(stage, "death"));
      const std::optional<double> won = campaign.WonAt(stage);
      const std::optional<double> before = stage == 1 ? 0 : campaign.WonAt(stage - 1);
      minutes.push_back(won && before ? std::to_string(std::lround((*won - *before) / kMinute)) : "–");
      for (const Json& run : campaign.runs) {
        if (run["stage"] != stage || run["ending"] != "win") continue;
        const std::vector<int> held = run["stat_levels"];
        levels.resize(held.size());
        for (std::size_t upgrade = 0; upgrade < held.size(); ++upgrade) levels[upgrade].push_back(held[upgrade]);
        weaponLevels[run["weapon"].get<std::size_t>()].push_back(run["weapon_level"]);
      }
    }
    std::vector<std::string> upgrades(4, "");
    for (std::size_t upgrade = 0; upgrade < std::min(levels.size(), upgrades.size()); ++upgrade)
      upgrades[upgrade] = Span(levels[upgrade]);
    std::vector<std::string> weapons;
    for (const auto& [id, held] : weaponLevels)
      weapons.push_back(fmt::format("{} +{}", campaigns.front().weaponNames.at(id), Span(held)));
    table += fmt::format("| {} {} | {} | {} | {} | {} | {} |\n", stage, StageName(stage), fmt::join(runs, " "),
                         fmt::join(minutes, " "), fmt::join(deaths, " "), fmt::join(upgrades, " | "),
                         fmt::join(weapons, ", "));
  }
  table += fmt::format("| all | {} | {} | {} | | | | | |\n", fmt::join(allRuns, " "), fmt::join(allMinutes, " "),
                       fmt::join(allDeaths, " "));
  return table + fmt::format("\nEvery weapon was bought on the seeds {}.\n", fmt::join(armed, " "));
}

}  // namespace playtest
