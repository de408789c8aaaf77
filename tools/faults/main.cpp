// Tries to break the game. docs/speed.md describes the runs.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Runs.h"

using namespace faults;

namespace {

struct Run {
  std::string name;
  Case play;
  int fullSize;
};

}  // namespace

int main(int argc, char** argv) try {
  // OpenMutatedBundles is called while this table is built, whichever runs are wanted, and what it
  // returns is the case. The other entries are the case functions themselves.
  const std::vector<Run> runs{{"kills", KillDuringTrade, 500},
                              {"disks", TradeOnBadDisk, 40},
                              {"monkey", PlayAtRandom, 40},
                              {"saves", LoadMutatedSave, 10'000},
                              {"catalogues", FetchMutatedCatalogue, 10'000},
                              {"times", HearMutatedTime, 10'000},
                              {"bundles", OpenMutatedBundles(), 10'000},
                              {"starts", StartUnderChanges, 400}};
  std::vector<std::string> known(runs.size());
  std::ranges::transform(runs, known.begin(), &Run::name);

  // Filled with every name beforehand, so that naming no run leaves them all wanted.
  std::vector<std::string> wanted = known;
  RunOptions options;
  // Kept apart from the options because each run falls back on its own full size: without --size,
  // kills plays 500 cases and saves 10,000.
  std::optional<int> size;
  CLI::App command("Kills Wickward, plays it at random and feeds it damaged files.", "faults");
  command.add_option("run", wanted, "Which runs; all if none is named")->check(CLI::IsMember(known));
  command.add_option("--seed", options.seed, "The same seed gives the same cases")->capture_default_str();
  command.add_option("--size", size, "Cases in each run; its full size if not given")->check(CLI::PositiveNumber);
  command.add_option("--first", options.first, "Number of the first case")->check(CLI::NonNegativeNumber);
  command.add_option("--jobs", options.jobs, "Processes side by side")->check(CLI::PositiveNumber);
  CLI11_PARSE(command, argc, argv);

  bool sound = true;
  for (const Run& run : runs) {
    options.size = size.value_or(run.fullSize);
    // RunCases is called even when an earlier run has failed, so one fault does not hide those of
    // later runs. The runs keep the table's order, and one named twice is played once.
    if (std::ranges::count(wanted, run.name) > 0) sound &= RunCases(run.name, run.play, options);
  }
  return sound ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "faults: {}\n", error.what());
  return 1;
}
