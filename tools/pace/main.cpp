#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <numeric>

#include "engine/base/Files.h"
#include "playtest/Campaigns.h"

using namespace playtest;

// Prints the table of docs/pace.md: the pilot plays the whole campaign on each seed, all seeds at once.
int main(int argc, char** argv) try {
  int seeds = 5;
  double hours = 4;
  CLI::App command("Plays the campaign on seeds 1 to N side by side and prints the table of the pace.", "pace");
  command.add_option("--seeds", seeds, "How many seeds, from 1")->capture_default_str()->check(CLI::Range(1, 64));
  command.add_option("--hours", hours, "The most game time that each may take")->capture_default_str();
  try {
    command.parse(argc, argv);
  } catch (const CLI::Error& error) {
    return command.exit(error);
  }
  std::vector<int> numbers(static_cast<std::size_t>(seeds));
  std::iota(numbers.begin(), numbers.end(), 1);
  fmt::print("{}", PaceTable(PlayCampaigns(engine::ProgramFolder() / "playtest", numbers, hours * 3600)));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pace: {}\n", error.what());
  return 1;
}
