/*
 * Plays campaigns by piping three commands into a driver process for each seed, and turns the
 * answers into a Markdown table. PlayCampaigns shares the seeds among threads; each calls
 * PlayCampaign, which keeps the raw answers and picks the runs and the weapon names out of them.
 * PaceTable then asks each PlayedCampaign for its counts and win times, with CampaignStages giving
 * the number of rows. WithPaceTable finds an older table by its heading and closing sentence, so a
 * change to either wording in PaceTable must reach the guide and the search as well.
 */
#include "playtest/Campaigns.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <stdexcept>
#include <thread>

#include "core/Prelude.h"
#include "engine/base/Files.h"
#include "engine/content/Value.h"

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
  // A stage whose file cannot be read or has no title goes by its number. The pattern takes at
  // least one character after the optional "The ", so the name below is not empty.
  if (!std::regex_search(text, title, std::regex(R"(\btitle: (?:The )?([^\n]+))"))) return std::to_string(stage);
  std::string name = title[1];
  std::transform(name.begin() + 1, name.end(), name.begin() + 1, [](unsigned char c) { return std::tolower(c); });
  return name;
}

// "8–10", or "16" where they agree.
std::string Span(const std::vector<int>& values) {
  // Needs at least one value, as minmax has no answer for an empty range; PaceTable passes lists
  // that a win has filled.
  const auto [lowest, highest] = std::ranges::minmax(values);
  return lowest == highest ? std::to_string(lowest) : fmt::format("{}–{}", lowest, highest);
}

struct Process {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe{nullptr, pclose};
  std::filesystem::path folder;
};

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// One seed, from an empty data folder that is removed afterwards.
PlayedCampaign PlayCampaign(const std::filesystem::path& playtest, int seed, double seconds) {
  // mkdtemp writes the name it chose over the six X's, so it needs a string that can be changed.
  std::string folder = (std::filesystem::temp_directory_path() / "wickward-pace-XXXXXX").string();
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a data folder");
  // The shell's printf turns each \n into a line end, so the driver reads three commands and then
  // the end of its input.
  const std::string command = fmt::format("printf 'autoplay {}\\nfind WeaponList\\nrecord\\n' | {} --data {} --seed {}",
                                          seconds, Quoted(playtest), Quoted(folder), seed);
  Process driver{{popen(command.c_str(), "r"), pclose}, folder};
  if (!driver.pipe) throw std::runtime_error("cannot start " + playtest.string());

  PlayedCampaign campaign{.seed = seed};
  std::vector<Json> answers;
  std::string line;
  for (int c = 0; (c = std::fgetc(driver.pipe.get())) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    campaign.answers += line + "\n";
    // A line that is not JSON becomes a discarded value instead of throwing here, so the reading
    // goes on and the folder still gets removed.
    answers.push_back(Json::parse(line, nullptr, /*allow_exceptions=*/false));
    line.clear();
  }
  // Resetting the pipe calls pclose, which waits for the driver to exit, so it no longer writes to
  // the folder that goes next. Both come before the check, so bad answers leave no folder behind
  // either.
  driver.pipe.reset();
  std::filesystem::remove_all(driver.folder);
  if (answers.size() != 3 ||
      !std::ranges::all_of(answers, [](const Json& answer) { return answer.value("ok", false); }))
    throw std::runtime_error(fmt::format("the driver of seed {} answered:\n{}", seed, campaign.answers));
  // The answers stand in the order of the commands: autoplay, find, record.
  campaign.runs = answers[0]["runs"];
  for (const Json& weapon : answers[1]["found"].at(0)["fields"]["weapon"])
    campaign.weaponNames.push_back(weapon["name"]);
  return campaign;
}

}  // namespace

// Walks the scene from "children" to the object GateManager, its component of the same name and
// that one's "gates". A missing step or an empty list throws, so the count is at least 1.
int CampaignStages() {
  const std::filesystem::path file = engine::ProgramFolder() / "assets/Scenes/Home/Gameplay.yaml";
  const std::optional<std::string> text = engine::ReadFile(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  const engine::Value scene = engine::Value::Parse(*text, file.string());
  const engine::Value* manager = scene.Find("children") ? scene.Find("children")->Find("GateManager") : nullptr;
  const engine::Value* component = manager ? manager->Find("GateManager") : nullptr;
  const engine::Value* gates = component ? component->Find("gates") : nullptr;
  if (!gates || gates->Items().empty()) throw std::runtime_error(file.string() + " lists no GateManager's gates");
  return static_cast<int>(gates->Items().size());
}

// Stage 0 and an empty ending each switch off their own test: Runs(0, "death") counts the deaths
// in all stages.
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
  // The record is the last line answered, so the last "{" that opens a line begins it, and the + 1
  // steps over the line end before it.
  const Json record = Json::parse(answers.substr(answers.rfind("\n{") + 1))["record"];
  return std::ranges::all_of(record["weapons"], [](const Json& weapon) { return weapon["isUnlock"] == true; });
}

std::vector<PlayedCampaign> PlayCampaigns(const std::filesystem::path& playtest, const std::vector<int>& seeds,
                                          double seconds, int jobs) {
  std::vector<PlayedCampaign> campaigns(seeds.size());
  std::vector<std::exception_ptr> failures(seeds.size());
  std::atomic<std::size_t> next = 0;
  {
    // Each worker plays one seed at a time in a driver of its own, taking the next seed until none is left.
    std::vector<std::jthread> workers;
    // Five seeds and eight jobs start five threads. The inner max keeps clamp's upper bound from
    // falling below its lower one when there are no seeds.
    for (int worker = 0; worker < std::clamp(jobs, 1, std::max(1, static_cast<int>(seeds.size()))); ++worker) {
      workers.emplace_back([&] {
        // The atomic counter hands each index to one worker, which writes only to the slots of
        // that index, so the results need no lock.
        for (std::size_t i; (i = next++) < seeds.size();) {
          try {
            campaigns[i] = PlayCampaign(playtest, seeds[i], seconds);
          } catch (...) {
            // An exception that left the thread would end the program; kept here, it lets the
            // other seeds play on.
            failures[i] = std::current_exception();
          }
        }
      });
    }
  }
  // The workers were joined at the end of the block above, so the slots are final. Of several
  // failures, the one whose seed stands first in the list is thrown.
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
  return campaigns;
}

std::string WithPaceTable(const std::string& guide, const std::string& table) {
  const std::string head = table.substr(0, table.find('\n') + 1);
  constexpr std::string_view kLastLine = "\nEvery weapon was bought on the seeds";
  const std::size_t begin = guide.starts_with(head) ? 0 : guide.find("\n" + head);
  // A search that fails passes npos on to the next, so the one test of `end` covers all three.
  const std::size_t last = begin == std::string::npos ? begin : guide.find(kLastLine, begin);
  const std::size_t end = last == std::string::npos ? last : guide.find('\n', last + 1);
  if (end == std::string::npos)
    throw std::runtime_error(fmt::format("the guide has no table that begins \"{}\" and ends \"{}\"",
                                         head.substr(0, head.size() - 1), kLastLine.substr(1)));
  // Past the start of the guide, `begin` is the line end before the heading, which must stay: with
  // "A\n" ahead of the table, `begin` is 1 and `from` is 2.
  const std::size_t from = begin == 0 ? 0 : begin + 1;
  return guide.substr(0, from) + table + guide.substr(end + 1);
}

std::string PaceTable(const std::vector<PlayedCampaign>& campaigns) {
  std::string table =
      "| stage | runs | minutes | deaths | light | speed | health | income | weapon at the win |\n"
      "|---|---|---|---|---|---|---|---|---|\n";
  std::vector<int> allRuns;
  std::vector<std::string> allMinutes;
  std::vector<int> allDeaths;
  std::vector<int> armed;  // the seeds on which he bought every weapon
  const int lastStage = CampaignStages();
  for (const PlayedCampaign& campaign : campaigns) {
    if (campaign.BoughtEveryWeapon()) armed.push_back(campaign.seed);
    allRuns.push_back(campaign.Runs());
    allDeaths.push_back(campaign.Runs(0, "death"));
    const std::optional<double> end = campaign.WonAt(lastStage);
    // Rounded on its own, so it may differ from the sum of the stages: two stages of 144 seconds
    // show 2 minutes each, but 5 together.
    allMinutes.push_back(end ? std::to_string(std::lround(*end / kMinute)) : "–");
  }

  for (int stage = 1; stage <= lastStage; ++stage) {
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
      // Counts from the win of the stage before: wins at 600 and 1500 seconds give stages 1 and 2
      // their 10 and 15 minutes. Without both wins there is a dash.
      minutes.push_back(won && before ? std::to_string(std::lround((*won - *before) / kMinute)) : "–");
      for (const Json& run : campaign.runs) {
        if (run["stage"] != stage || run["ending"] != "win") continue;
        const std::vector<int> held = run["stat_levels"];
        levels.resize(held.size());
        for (std::size_t upgrade = 0; upgrade < held.size(); ++upgrade) levels[upgrade].push_back(held[upgrade]);
        weaponLevels[run["weapon"].get<std::size_t>()].push_back(run["weapon_level"]);
      }
    }
    // One cell each for light, speed, health and income; they stay blank for a stage that no seed
    // won, so the row keeps its nine columns.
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
