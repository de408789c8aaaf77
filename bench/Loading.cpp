#include "Figures.h"
#include "Session.h"
#include "engine/base/Files.h"

namespace bench {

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

double MillisecondsToFirstPicture(std::string_view environment) {
  const auto start = std::chrono::steady_clock::now();
  FILE* game = popen(
      fmt::format("{} exec '{}' first-picture", environment, (ProgramFolder() / "benchmark").string()).c_str(), "r");
  const bool shown = game && std::fgetc(game) == '\n';
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  if (!shown || pclose(game) != 0) throw std::runtime_error("the game showed no picture");
  return taken.count();
}

// Mesa's drivers keep on disk the code that they make for each shader, and use it again in later runs; without it a
// run is like the first on a new machine.
constexpr const char* kShaderCacheOff = "MESA_SHADER_CACHE_DISABLE";

}  // namespace

void ShowFirstPicture() {
  Session session;
  session.driver.Step();
  session.driver.Draw();
  fmt::print("\n");
  std::fflush(stdout);
}

void MeasureStart() {
  Print("start to the loader's first picture", MillisecondsToFirstPicture(""), "ms", "500");
  Print("start to the loader's first picture, with no shader cache",
        MillisecondsToFirstPicture(fmt::format("{}=true", kShaderCacheOff)), "ms", "500");
}

void MeasureSceneChanges() {
  // Before this process starts a driver, which reads its settings only then.
  const bool measured = RunInOwnProcess([] {
    setenv(kShaderCacheOff, "true", 1);
    Print("longest frame of a scene change, drawing, with no shader cache", LongestFrameMs(true), "ms", "100");
  });
  if (!measured) throw std::runtime_error("the scene changes without a shader cache were not measured");
  Print("longest frame of a scene change, not drawing", LongestFrameMs(false), "ms", "100");
  Print("longest frame of a scene change, drawing", LongestFrameMs(true), "ms", "100");
}

void MeasureTrips() { Travel(false); }

void MeasureDrawnTrips() { Travel(true); }

}  // namespace bench
