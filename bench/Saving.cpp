#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "Figures.h"
#include "engine/base/Files.h"
#include "engine/platform/PreferenceFile.h"
#include "support/TemporaryFolder.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSaves = 40;

double MillisecondsSince(Clock::time_point begun) {
  return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

// Empty files of other names than the game's, as many as that.
void Crowd(const std::filesystem::path& folder, int count) {
  for (int i = 0; i < count; ++i) {
    const int file = open((folder / fmt::format("other {}", i)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) throw std::runtime_error("cannot make the other files");
    close(file);
  }
}

// A save as a pause or quitting makes it, and waits for: the save and its copy written whole, from the store's thread.
void MeasureSaves(std::string_view folderKind, int others) {
  const TemporaryFolder folder;
  Crowd(folder.Path(), others);
  const std::string record(4096, 'r');  // about as long as a late game's

  const Clock::time_point opened = Clock::now();
  engine::PreferenceFile file(folder.Path());
  file.Read([](const std::string&) {});
  file.Write(record);
  file.Wait();  // after the sweep at start
  const double first = MillisecondsSince(opened);

  std::vector<double> saves;
  for (int i = 0; i < kSaves; ++i) {
    const Clock::time_point begun = Clock::now();
    file.Write(record + std::to_string(i));
    file.Wait();
    saves.push_back(MillisecondsSince(begun));
  }
  std::ranges::sort(saves);
  Print(fmt::format("saving, {}: median", folderKind), saves[saves.size() / 2], "ms");
  Print(fmt::format("saving, {}: slowest of {}", folderKind, kSaves), saves.back(), "ms");
  Print(fmt::format("saving, {}: first, after the sweep", folderKind), first, "ms");
}

}  // namespace

void MeasureSaving() {
  constexpr int kCrowd = 1'000'000;
  MeasureSaves("no other files", 0);
  MeasureSaves("1,000,000 other files", kCrowd);
}

}  // namespace bench
