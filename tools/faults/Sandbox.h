#pragma once

#include <set>

#include "Trial.h"
#include "playtest/Driver.h"
#include "support/Immovable.h"
#include "support/TemporaryFolder.h"

namespace faults {

using namespace playtest;

// The game with a data folder that lies deep inside a watched one, so that a write which strays is seen.
class Sandbox {
 public:
  static constexpr int kHome = 1;
  static constexpr int kCombat = 2;

  Sandbox();

  const std::filesystem::path& DataFolder() const { return options.game.dataFolder; }
  std::filesystem::path Outside(std::string_view name) const { return root_.Path() / name; }
  void WriteData(const std::string& name, std::string_view bytes) const;

  // Writes a file that the game may read but not change, and returns its `file:` address.
  std::string Publish(const std::string& name, std::string_view bytes);
  void UseSettings(std::string_view yaml);

  // Puts at that name, in the data folder or outside it, what the game must neither read nor write through: a link to
  // a file outside, which must stay as it is, a named pipe, or a link to an endless device. Returns which of them.
  std::string Plant(Trial& trial, const std::string& name);
  std::string PlantOutside(Trial& trial, const std::string& name);

  // Puts at that name in the data folder what the game cannot remove: a folder, empty or not, or a file that nobody
  // may change or remove while the sandbox lives. Returns which of them.
  std::string PlantImmovable(Trial& trial, const std::string& name);

  // Each throws if the game does not get that far.
  void Launch();
  void AwaitScene(int index);
  void LeaveLoader();

  // The worst level in the log since last asked. Throws for a line of the level `forbidden` or above.
  LogLevel CheckLog(LogLevel forbidden);

  // Throws if anything beyond the data folder was made or changed.
  void CheckSurroundings() const;

  DriverOptions options;
  LogCatcher journal;

 private:
  TemporaryFolder root_;
  std::map<std::filesystem::path, std::string> published_;
  std::set<std::filesystem::path> planted_;  // outside the data folder
  std::vector<std::unique_ptr<Immovable>> immovables_;

 public:
  std::optional<Driver> driver;  // last, so that the game quits first
};

}  // namespace faults
