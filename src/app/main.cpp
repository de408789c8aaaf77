/*
 * Starts the game from the command line and runs its frames until the engine wants to quit.
 * Options are parsed first, then the window, the game and its first scene are made in that order,
 * and the loop paces itself to the engine's target rate.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <random>
#include <thread>

#include "app/Game.h"
#include "engine/base/Log.h"
#include "engine/platform/WindowPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr IVec2 kWindowSize{540, 960};

// The scheduler's jitter is ironed out: a frame that is about on time counts as exactly on time.
double Steadied(double seconds, double wanted) { return std::abs(seconds - wanted) < wanted / 8 ? wanted : seconds; }

void RunFrames(Engine& engine) {
  Clock::time_point previous = Clock::now();
  while (!engine.WantsToQuit()) {
    const Clock::time_point start = Clock::now();
    // Asked anew each frame, so a changed target rate takes effect at once.
    const Duration wanted(1.0 / engine.TargetFrameRate());
    // Measured from start to start, so it includes the sleep; the first frame gets almost zero.
    const Duration elapsed = start - std::exchange(previous, start);
    // At 60 frames a second, 16.67 ms are wanted and the tolerance is 2.08 ms: 18 ms counts as
    // 16.67, while 19 ms is passed on unchanged.
    engine.RunFrame(static_cast<float>(Steadied(elapsed.count(), wanted.count())));
    // A paused engine still runs its frames, but nothing is drawn or presented.
    if (!engine.IsPaused()) {
      Use<Renderer>().Draw();
      engine.Device().Present();
    }
    // A frame that overran does not sleep, and the lost time is not caught up.
    std::this_thread::sleep_until(start + wanted);
  }
}

void Play(GameOptions options) {
  // Declared before the game, which holds on to it, so that it is destroyed after it.
  WindowPlatform window("Wickward", kWindowSize);
  if (options.dataFolder.empty()) options.dataFolder = WindowPlatform::DataFolder("Wickward");
  Game game(window, options);
  Scenes::Open(0);
  RunFrames(game.GetEngine());
}

}  // namespace

int main(int argc, char** argv) try {
  GameOptions options{.seed = std::random_device()(), .audio = AudioOutput::Speakers};
  bool verbose = false;

  CLI::App command("Wickward: a hunter with a failing lamp, in a night full of monsters.", "wickward");
  command.set_version_flag("--version", std::string("Wickward ") + Game::Version());
  command.add_option("--data", options.dataFolder, "Folder of the saved game")->type_name("DIR");
  command.add_option("--settings", options.settingsFile, "YAML file of service settings")->type_name("FILE");
  command.add_flag("--verbose", verbose, "Log everything, not only warnings and errors");
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return command.exit(request);
  }

  Log::SetThreshold(verbose ? LogLevel::Debug : LogLevel::Warning);
  Play(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "wickward: {}\n", error.what());
  return 1;
}
