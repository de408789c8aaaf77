/*
 * Reads the command line, starts a Game on a VirtualPlatform with a throwaway data folder, and has
 * a Showroom shoot the picture that is saved as a PNG. The order of the locals in main matters, as
 * they are destroyed in reverse: the showroom and the game go before the folder they ran with.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "Showroom.h"
#include "app/Game.h"

using namespace preview;

using namespace engine;

namespace {

// CLI11 keeps references to these fields and fills them while parsing, so `options` must outlive
// the parse. Optional fields that are not given stay empty, and the Showroom then derives them
// from the view.
void DescribeOptions(CLI::App& app, ShowroomOptions& options) {
  app.add_option("subjects", options.subjects, "Models/..., a template's path, or a template in place: '{Glow: {}}'")
      ->required();
  app.add_option("--view", options.view, "Where the camera stands; all but `game` fit the subjects in")
      ->check(CLI::IsMember({"close", "game", "front", "side", "top"}));
  app.add_option("--environment", options.environment, "Resource path of the atmosphere");
  app.add_option("--pitch", options.pitch, "Degrees that the camera looks down");
  app.add_option("--turn", options.turn, "Degrees that the subjects are turned; 180 faces the camera");
  app.add_option("--distance", options.distance, "Of the camera");
  app.add_option("--focus", options.focus, "X and Z of the point to look at")->expected(2);
  app.add_option("--columns", options.columns, "Subjects in a row");
  // At least one, as the strip takes its size from the first frame.
  app.add_option("--frames", options.frames, "Pictures in a strip")->check(CLI::Range(1, 32));
  app.add_option("--start", options.start, "Seconds before the first picture");
  app.add_option("--seconds", options.seconds, "From the first picture to the last");
  app.add_flag("--portrait", options.portrait, "Studio light and a transparent background");
  app.add_flag("--lamp", options.lamp, "Adds a warm light, like the hunter's");
  app.add_flag("--bare", options.bare, "Adds no ground");
  app.add_flag("--live", options.live, "Keeps every component, and not only those that are seen");
}

// `asked` is empty or holds two numbers. Portrait goes before the view, so both together give 512
// x 512. The size is for one frame: four at 360 x 480 make a strip of 1440 x 480.
IVec2 SizeFor(const ShowroomOptions& options, const std::vector<int>& asked) {
  if (!asked.empty()) return {asked[0], asked[1]};
  if (options.portrait) return {512, 512};
  if (options.view == "game") return {540, 960};
  return options.frames > 1 ? IVec2(360, 480) : IVec2(1200, 800);
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Draws models and templates to a PNG.");
  std::string file;
  std::vector<int> size;
  int timedPictures = 0;
  ShowroomOptions options;
  // Added before the subjects, so the first bare word is the file and the rest are subjects.
  app.add_option("file", file, "The PNG to write")->required();
  DescribeOptions(app, options);
  app.add_option("--size", size, "WIDTHxHEIGHT of one picture")
      ->expected(2)
      ->delimiter('x')
      ->check(CLI::Range(8, 4096));
  app.add_option("--time", timedPictures, "Draws so many more pictures, and prints the time that each took");
  // Returns from main on a bad option or a call for help, before any folder is made.
  CLI11_PARSE(app, argc, argv);

  // The game wants a data folder, and the player's own must stay out of this.
  std::string dataFolder = (std::filesystem::temp_directory_path() / "wickward-preview-XXXXXX").string();
  // Writes the folder's real name over the six X's, in `dataFolder` itself.
  if (!mkdtemp(dataFolder.data())) throw std::runtime_error("cannot make a temporary folder");
  // The deleter runs even though the pointer is null, and also when an exception leaves main's
  // body.
  const std::shared_ptr<void> tidyUp(nullptr, [&](void*) { std::filesystem::remove_all(dataFolder); });

  VirtualPlatform platform(SizeFor(options, size));
  const Game game(platform, {.dataFolder = dataFolder});
  Showroom showroom(platform, options);
  showroom.Shoot().SavePng(std::filesystem::absolute(file));
  // Read before the timing below draws again.
  const DrawStats stats = Use<Renderer>().LastStats();
  fmt::print("{}: {} draw calls, {} triangles\n", file, stats.drawCalls, stats.triangles);
  if (timedPictures > 0) fmt::print("{:.1f} ms a picture\n", showroom.MillisecondsToDraw(timedPictures));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "preview: {}\n", error.what());
  return 1;
}
