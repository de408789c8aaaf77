#include "Figures.h"
#include "Session.h"
#include "engine/base/Files.h"

namespace {

constexpr int kStages = 7;
constexpr int kTrips = 200;
constexpr int kWarmingTrips = 3 * kStages;

void Travel(bool drawing) {
  Session session(SavedGames::Veteran(kStages));
  session.AwaitHome();
  double warmMb = 0;
  double lastMb = 0;
  double mostMb = 0;
  const auto look = [&] {
    if (drawing) session.driver.Draw();
    mostMb = std::max(mostMb, lastMb = session.driver.TakeStats().residentMb);
  };
  for (int trip = 1; trip <= kTrips; ++trip) {
    session.EnterStage(1 + trip % kStages);
    look();
    session.GoHome();
    look();
    if (trip == kWarmingTrips) warmMb = lastMb;
  }
  const std::string how = fmt::format("{} trips, {}", kTrips, drawing ? "drawing" : "not drawing");
  Print(how + ": most resident", mostMb, "MB", drawing ? "300" : "100");
  Print(fmt::format("{}: growth after trip {}", how, kWarmingTrips), lastMb - warmMb, "MB", "flat");
}

// From the loader through every stage, each for the first time.
double LongestFrameMs(bool drawing) {
  Session session(SavedGames::Veteran(kStages));
  if (drawing) session.driver.Draw();  // the loader's first picture has a figure of its own
  double longest = 0;
  session.afterFrame = [&] {
    if (drawing) session.driver.Draw();
    const DriverStats stats = session.driver.TakeStats();
    longest = std::max(longest, stats.logicMaxMs + stats.drawMs);
  };
  session.AwaitHome();
  for (int stage = 1; stage <= kStages; ++stage) {
    session.EnterStage(stage);
    session.GoHome();
  }
  return longest;
}

}  // namespace

void ShowFirstPicture() {
  Session session;
  session.driver.Step();
  session.driver.Draw();
  fmt::print("\n");
  std::fflush(stdout);
}

void MeasureStart() {
  const auto start = std::chrono::steady_clock::now();
  FILE* game = popen(fmt::format("exec '{}' first-picture", (ProgramFolder() / "benchmark").string()).c_str(), "r");
  const bool shown = game && std::fgetc(game) == '\n';
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  if (!shown || pclose(game) != 0) throw std::runtime_error("the game showed no picture");
  Print("start to the loader's first picture", taken.count(), "ms", "500");
}

void MeasureSceneChanges() {
  Print("longest frame of a scene change, not drawing", LongestFrameMs(false), "ms", "100");
  Print("longest frame of a scene change, drawing", LongestFrameMs(true), "ms", "100");
}

void MeasureTrips() { Travel(false); }

void MeasureDrawnTrips() { Travel(true); }
