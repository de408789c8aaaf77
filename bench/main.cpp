// Prints the game's speed figures beside their targets: all of them, or the named groups. Run it on a quiet machine.

#include <sys/wait.h>
#include <unistd.h>

#include <ranges>

#include "Figures.h"

using namespace bench;

namespace {

constexpr std::pair<std::string_view, void (*)()> kGroups[] = {
    {"logic", MeasureBusyLogic},        {"drawing", MeasureBusyDrawing},
    {"plot", MeasurePayingPlot},        {"start", MeasureStart},
    {"changes", MeasureSceneChanges},   {"trips", MeasureTrips},
    {"drawn-trips", MeasureDrawnTrips}, {"pictures", MeasurePictures},
    {"saving", MeasureSaving}};

}  // namespace

// Flushing first keeps the child from inheriting buffered text and printing it again. An exception
// in the child unwinds to main's handler, which returns 1, so the parent sees a failure.
bool bench::RunInOwnProcess(void (*measure)()) {
  std::fflush(stdout);
  if (fork() == 0) {
    measure();
    std::exit(EXIT_SUCCESS);
  }
  // Starts as a failure: if fork makes no child, wait leaves it untouched.
  int status = 1;
  wait(&status);
  return status == 0;
}

int main(int argc, char** argv) try {
  const std::vector<std::string_view> wanted(argv + 1, argv + argc);
  // Handled before the names are checked, since it is not a group; the start measurement runs this
  // program again with it.
  if (wanted == std::vector<std::string_view>{"first-picture"}) {
    ShowFirstPicture();
    return 0;
  }
  const auto names = std::views::keys(kGroups);
  for (const std::string_view name : wanted) {
    if (std::ranges::count(names, name) == 0)
      throw std::invalid_argument(fmt::format("the groups are {}", fmt::join(names, ", ")));
  }
  bool measured = true;
  for (const auto& [name, measure] : kGroups) {
    // A failed group clears the result, but the groups after it still run.
    if (wanted.empty() || std::ranges::count(wanted, name) > 0) measured &= RunInOwnProcess(measure);
  }
  return measured ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "benchmark: {}\n", error.what());
  return 1;
}
