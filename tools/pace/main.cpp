/*
 * Turns the options into a list of seeds and hands it to PlayCampaigns. PaceTable formats what
 * comes back, and WithPaceTable splices that into a guide if one is named. An exception thrown on
 * the way is printed by the handler around main, which returns 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <numeric>

#include "engine/base/Files.h"
#include "playtest/Campaigns.h"
#include "playtest/Jobs.h"

using namespace playtest;

// Prints the table of docs/pace.md, and writes it there when told: the pilot plays the whole campaign on each seed,
// as many seeds at once as there are jobs.
int main(int argc, char** argv) try {
  int seeds = 5;
  double hours = 4;
  int jobs = JobCount();
  std::filesystem::path guide;
  CLI::App command("Plays the campaign on seeds 1 to N side by side and prints the table of the pace.", "pace");
  command.add_option("--seeds", seeds, "How many seeds, from 1")->capture_default_str()->check(CLI::Range(1, 64));
  command.add_option("--hours", hours, "The most game time that each may take")->capture_default_str();
  command.add_option("--jobs", jobs, "How many play at once; WICKWARD_JOBS, or else every core")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command.add_option("--into", guide, "A guide whose table of the pace is replaced by this one")
      ->check(CLI::ExistingFile);
  try {
    command.parse(argc, argv);
  } catch (const CLI::Error& error) {
    // A call for help arrives here too; exit prints the text that fits and returns the code, 0 for
    // help.
    return command.exit(error);
  }
  std::vector<int> numbers(static_cast<std::size_t>(seeds));
  std::iota(numbers.begin(), numbers.end(), 1);
  // Hours become seconds here: 4 hours are 14400.
  const std::string table = PaceTable(PlayCampaigns(engine::ProgramFolder() / "playtest", numbers, hours * 3600, jobs));
  fmt::print("{}", table);
  if (!guide.empty()) {
    // The new text is complete before ReplaceFile runs, so a guide without the table throws and
    // stays as it was.
    engine::ReplaceFile(guide, WithPaceTable(engine::ReadPlainFile(guide), table));
    fmt::print("\nThe table is written into {}.\n", guide.string());
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pace: {}\n", error.what());
  return 1;
}
