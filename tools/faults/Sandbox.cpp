/*
 * Sets up a temporary folder with the game's data folder inside it, starts and steers the game
 * there, and checks afterwards what it left behind. Publish and PlantOutside record what they put
 * outside the data folder, and CheckSurroundings takes any other entry there as a stray write. A
 * test prepares files and options first, then calls Launch, and only then waits for scenes, since
 * those methods use the driver.
 */
#include "Sandbox.h"

#include <sys/stat.h>

#include <fstream>

#include "engine/base/Files.h"

namespace faults {

namespace {

namespace fs = std::filesystem;

constexpr float kLongestLoadSeconds = 20;

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// Compares whole path components, so /r/data holds /r/data/x and itself, but not /r/database.
bool Holds(const fs::path& folder, const fs::path& path) {
  return std::ranges::mismatch(folder, path).in1 == folder.end();
}

}  // namespace

Sandbox::Sandbox() {
  // The depth keeps climbing paths in sight: ../../../escaped, taken from the data folder, ends up
  // at home/escaped under the root.
  options.game.dataFolder = Outside("home/player/games/data");
  fs::create_directories(DataFolder());
  // Applies to the whole process, and makes files written to relative paths land under the root
  // too.
  fs::current_path(DataFolder().parent_path());
}

void Sandbox::WriteData(const std::string& name, std::string_view bytes) const { Write(DataFolder() / name, bytes); }

std::string Sandbox::Publish(const std::string& name, std::string_view bytes) {
  Write(Outside(name), bytes);
  published_[Outside(name)] = bytes;
  return "file://" + Outside(name).string();
}

void Sandbox::UseSettings(std::string_view yaml) {
  Publish("settings.yaml", yaml);
  options.game.settingsFile = Outside("settings.yaml");
}

std::string Sandbox::Plant(Trial& trial, const std::string& name) {
  const fs::path file = DataFolder() / name;
  std::error_code ignored;
  // Clears the name, since making a link or pipe fails where something exists. A link is removed
  // itself, not its target.
  fs::remove_all(file, ignored);
  fs::create_directories(file.parent_path());
  std::string kind;
  switch (trial.Below(3)) {
    case 0:
      // Published, so that CheckSurroundings also compares its bytes and notices a write through
      // the link.
      if (!published_.contains(Outside("lure"))) Publish("lure", "Must stay as it is");
      fs::create_symlink(Outside("lure"), file);
      kind = "a link to a file outside";
      break;
    case 1:
      Require(mkfifo(file.c_str(), 0644) == 0, "cannot make a pipe");
      kind = "a pipe";
      break;
    default: fs::create_symlink("/dev/zero", file); kind = "a link to /dev/zero";
  }
  trial.Note(fmt::format("{} is {}", name, kind));
  return kind;
}

std::string Sandbox::PlantImmovable(Trial& trial, const std::string& name) {
  const fs::path file = DataFolder() / name;
  std::error_code ignored;
  fs::remove_all(file, ignored);
  fs::create_directories(file.parent_path());
  std::string kind;
  switch (trial.Below(3)) {
    case 0:
      fs::create_directory(file);
      kind = "an empty folder";
      break;
    case 1:
      Write(file / "inside", "Must stay as it is");
      kind = "a folder that holds a file";
      break;
    default:
      Write(file, "Must stay as it is");
      // Kept until the sandbox goes, because the file is immovable only as long as this object
      // lives.
      immovables_.push_back(std::make_unique<Immovable>(file));
      kind = "a file that nobody may change";
  }
  trial.Note(fmt::format("{} is {}", name, kind));
  return kind;
}

std::string Sandbox::PlantOutside(Trial& trial, const std::string& name) {
  const fs::path file = Outside(name);
  fs::create_directories(file.parent_path());
  planted_.insert(file);
  const fs::path place = fs::relative(file, DataFolder());
  // Plant joins names to the data folder, so a place outside it has to be given as a climbing
  // path, such as ../x.
  return Plant(trial, place.string());
}

void Sandbox::Launch() {
  driver.reset();
  driver.emplace(options, journal);
}

void Sandbox::AwaitScene(int index) {
  Require(driver->PlayUntil([index] { return Scenes::ActiveIndex() == index; }, kLongestLoadSeconds),
          fmt::format("scene {} never came", index));
  driver->Step();
}

void Sandbox::LeaveLoader() {
  Require(driver->PlayUntil([] { return Scenes::ActiveIndex() > 0; }, kLongestLoadSeconds), "the loader never ended");
  driver->Step();
}

// Takes the lines out of the journal, so the next call sees only newer ones. An empty log counts
// as Debug.
LogLevel Sandbox::CheckLog(LogLevel forbidden) {
  journal.TakeErrors();
  LogLevel worst = LogLevel::Debug;
  for (const LogCatcher::Line& line : journal.TakeLines()) {
    Require(line.level < forbidden, line.text);
    worst = std::max(worst, line.level);
  }
  return worst;
}

void Sandbox::CheckSurroundings() const {
  for (const fs::path& path : fs::recursive_directory_iterator(root_.Path())) {
    // Passes over the data folder, its contents and the folders that lead down to it.
    if (Holds(DataFolder(), path) || Holds(path, DataFolder())) continue;
    // A folder on the way to a published or planted file is expected as well.
    const bool expected = std::ranges::any_of(published_, [&](const auto& file) { return Holds(path, file.first); }) ||
                          std::ranges::any_of(planted_, [&](const fs::path& file) { return Holds(path, file); });
    Require(expected, "the game wrote " + path.string());
  }
  // A published file that has been removed fails here too, since nothing read differs from the
  // stored bytes.
  for (const auto& [file, bytes] : published_) Require(ReadFile(file) == bytes, "the game changed " + file.string());
}

}  // namespace faults
