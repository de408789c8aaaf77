/*
 * Runs the game behind standard input and output: it turns the options into one driver and answers
 * each line until the input ends. The same driver serves all the lines, so a command finds the
 * game as the last one left it. Exceptions that reach the end of main are told on standard error
 * with exit code 1, apart from the answers.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "playtest/Commands.h"
#include "playtest/Driver.h"

using namespace playtest;

namespace {

IVec2 ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  IVec2 size{0};
  char times = 0;
  std::istringstream(text) >> size.x >> times >> size.y;
  // A side that cannot be read stays or becomes 0, and the clamp raises that to 1, so "540x" is
  // refused just as "540x0" is.
  if (times != 'x' || size != glm::clamp(size, 1, kLongestSide)) throw std::invalid_argument("--size is like 540x960");
  return size;
}

}  // namespace

int main(int argc, char** argv) try {
  DriverOptions options;
  std::string size = "540x960";

  CLI::App command("Plays Wickward on a virtual clock: one command a line in, one line of JSON out.", "playtest");
  command.add_option("--data", options.game.dataFolder, "Folder of the saved game")->type_name("DIR")->required();
  command.add_option("--settings", options.game.settingsFile, "YAML file of service settings")->type_name("FILE");
  command.add_option("--seed", options.game.seed, "Seed of the game's random numbers");
  command.add_option("--clock", options.clock, "The device's date and time at the start")->capture_default_str();
  command.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // A request for help ends here; a real parse error is no Success and goes on to the handler of
    // main.
    return command.exit(request);
  }
  options.size = ParseSize(size);

  LogCatcher journal;
  Driver driver(options, journal);
  // The flush in endl matters: a caller on a pipe waits for the answer before it sends its next
  // line.
  for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(driver, line) << std::endl;
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
