// Starts of the game while its folder, its disk, its downloads and its clock change under it.

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "BareGame.h"
#include "Processes.h"
#include "Runs.h"
#include "core/MainData.h"
#include "engine/base/Files.h"
#include "playtest/SavedGames.h"
#include "services/ads/AdsCD.h"
#include "services/catalogue/StringEncryption.h"
#include "services/clock/WorldTimeAPI.h"

namespace faults {

using namespace playtest;

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kContentKey = "0123456789abcdef";

// What a write that was cut short leaves, at a name that the game made for it.
std::string LeftoverOf(Trial& trial, const std::string& file) {
  constexpr std::string_view kLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  while (true) {
    std::string name = file + '.';
    for (int i = 0; i < 6; ++i) name += trial.Pick(kLetters);
    name += ".tmp";
    if (IsLeftoverName(name)) return name;
  }
}

// The tickets of the record in that file of the data folder, or nothing.
std::optional<int> StoredTickets(const Sandbox& game, const char* file = "preferences.json") {
  try {
    const Json preferences = Json::parse(ReadFile(game.DataFolder() / file).value_or(""));
    return Data::MainData::FromJson(preferences.at("mainData").get<std::string>()).playerActivity.ticket;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void SaveTickets(Sandbox& game, int tickets) {
  Activity().ticket = tickets;
  Record().Save();
  game.driver->Play(1);
}

void ComeHome(Sandbox& game) {
  game.Launch();
  game.AwaitScene(Sandbox::kHome);
  game.driver->Play(1);
}

// The error lines since last asked. Throws for an exception.
std::vector<std::string> Errors(Sandbox& game) {
  game.journal.TakeErrors();
  std::vector<std::string> errors;
  for (const LogCatcher::Line& line : game.journal.TakeLines()) {
    Require(line.level < LogLevel::Exception, line.text);
    if (line.level == LogLevel::Error) errors.push_back(line.text);
  }
  return errors;
}

// "Delete the folder to start again", while the game still runs. A second game may start on the same path and play,
// and quit before the first does: what it saved must be what the next start plays.
void PlayOnARemovedFolder(Trial& trial) {
  Sandbox game;
  SavedGames::Store(game.DataFolder(), SavedGames::Veteran(2));
  const bool second = !trial.OneIn(3);
  const bool pending = trial.OneIn(2);  // the first game has a change that has not reached the disk
  const int status = StatusOf([&] {
    std::array<int, 2> go{};
    Require(pipe(go.data()) == 0, "cannot make a pipe");
    const pid_t other = fork();  // before the first game has threads
    Require(other >= 0, "cannot start a process");
    if (other == 0) {
      close(go[1]);  // so that the read ends if the first game does
      char signal = 0;
      const bool told = read(go[0], &signal, 1) == 1;
      try {
        Require(told, "the second game was not told to start");
        game.Launch();
        game.LeaveLoader();
        SaveTickets(game, 700);
        game.driver.reset();
        Require(Errors(game).empty(), "the second game logged an error");
        _exit(EXIT_SUCCESS);
      } catch (const std::exception& fault) {
        fmt::print(stderr, "the second game: {}\n", fault.what());
        _exit(EXIT_FAILURE);
      }
    }
    ComeHome(game);
    SaveTickets(game, 5);
    if (pending) {
      Activity().ticket = 6;
      Record().Save();
    }
    close(go[0]);
    // The game may be writing a file into it just now.
    for (std::error_code error; fs::exists(game.DataFolder());) fs::remove_all(game.DataFolder(), error);
    if (second) {
      Require(write(go[1], "g", 1) == 1, "cannot tell the second game to start");
      int otherStatus = 0;
      waitpid(other, &otherStatus, 0);
      Require(WIFEXITED(otherStatus) && WEXITSTATUS(otherStatus) == 0, "the second game failed; see above");
    } else {
      kill(other, SIGKILL);
      waitpid(other, nullptr, 0);
    }
    SaveTickets(game, 7);
    game.driver->Play(2);
    game.driver.reset();
    const std::vector<std::string> errors = Errors(game);
    Require(errors.size() == 1 && errors.front().find("removed or replaced") != std::string::npos,
            fmt::format("the first game did not say once that its folder is gone: {}", fmt::join(errors, " / ")));
  });
  Require(status == 0, "the first game went wrong; see above");
  if (!second) {
    Require(!fs::exists(game.DataFolder()), "the first game wrote into a folder that was removed");
    trial.Reached("wrote nothing more once its folder was removed");
    return;
  }
  Require(StoredTickets(game) == 700 && StoredTickets(game, "preferences.good.json") == 700,
          "the first game wrote over the second game's save");
  game.Launch();
  game.LeaveLoader();
  Require(Activity().ticket == 700, "the next start does not play the second game's save");
  game.driver.reset();
  Require(Errors(game).empty(), "the next start logged an error");
  trial.Reached("left a second game's save alone");
}

// Writes zeros until the disk takes no more.
void Fill(const fs::path& file) {
  std::ofstream output(file, std::ios::binary);
  const std::string chunk(1 << 16, '\0');
  while (output.write(chunk.data(), chunk.size()) && output.flush()) {
  }
}

// What a write cut short left holds the last room on the disk, at the name of the save or of its copy, found at start
// or put there while the game plays. Saving goes on all the same.
void SaveOnADiskThatALeftoverFilled(Trial& trial) {
  Sandbox game;
  SavedGames::Store(game.DataFolder(), SavedGames::Veteran(2));
  const bool whilePlaying = trial.number / 4 % 2 == 1;
  const std::string leftover = LeftoverOf(trial, trial.OneIn(3) ? "preferences.json" : "preferences.good.json");
  trial.Note(fmt::format("{}, {}", leftover, whilePlaying ? "while playing" : "at start"));
  const int status = StatusOf([&] {
    // A small disk of the process's own, over the data folder.
    Require(unshare(CLONE_NEWNS) == 0, "cannot have mounts of its own");
    Require(mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0, "cannot keep its mounts to itself");
    const std::string stored = ReadFile(game.DataFolder() / "preferences.json").value();
    Require(mount("tmpfs", game.DataFolder().c_str(), "tmpfs", 0, "size=4m") == 0, "cannot make a small disk");
    std::ofstream(game.DataFolder() / "preferences.json") << stored;
    if (!whilePlaying) Fill(game.DataFolder() / leftover);
    ComeHome(game);
    if (whilePlaying) Fill(game.DataFolder() / leftover);
    SaveTickets(game, 9);
    game.driver.reset();
    Require(Errors(game).empty(), "saving failed on a disk that a leftover filled");
    Require(StoredTickets(game) == 9 && StoredTickets(game, "preferences.good.json") == 9,
            "the save and its copy do not both hold the last change");
    Require(!fs::exists(game.DataFolder() / leftover), "the leftover is still there");
  });
  Require(status == 0, "the game went wrong on a full disk; see above");
  trial.Reached(whilePlaying ? "made room while playing" : "made room at start");
}

std::uintmax_t BytesIn(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) bytes += entry.file_size(ignored);
  }
  return bytes;
}

// A host that gives its four large files new names at each start, and starts that are killed while they fetch them:
// what they leave never outlasts the next start, and never takes more than the downloads' room.
void KillDuringRenamedDownloads(Trial& trial) {
  constexpr int kFiles = 4;
  constexpr std::size_t kFileBytes = 7 << 20;
  constexpr std::uintmax_t kOneWrite = 8 << 20;  // what a write cut short may hold beyond the room
  Sandbox game;
  game.Publish("host/tolv/a/large", std::string(kFileBytes, 'x'));
  game.UseSettings(
      fmt::format("{{content_host: 'file://{}', content_key: '{}'}}", game.Outside("host").string(), kContentKey));
  const fs::path bundles = game.DataFolder() / "bundles";
  const int kills = 2 + trial.Below(4);
  std::set<std::string> names;
  for (int start = 0; start <= kills; ++start) {
    names.clear();
    Json entries = Json::array();
    for (int i = 0; i < kFiles; ++i) {
      names.insert(fmt::format("s{}f{}", start, i));
      entries.push_back({{"assetVersion", 1}, {"assetName", fmt::format("s{}f{}", start, i)}, {"assetLink", "large"}});
    }
    game.Publish(fmt::format("host/{}", AssetDataJson::kPath),
                 StringEncryption(kContentKey).Encrypt(Json{{"assetURLs", entries}}.dump()));
    if (start == kills) break;
    const int microseconds = 50'000 + trial.Below(1'450'000);
    const int status = StatusOf([&] {
      KillAfter(microseconds);
      Download(game);
    });
    Require(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0), "a start went wrong; see above");
    Require(BytesIn(bundles) <= AssetBundleLoading::kMostKeptBytes + kOneWrite,
            fmt::format("the downloads take {} bytes", BytesIn(bundles)));
    if (WIFSIGNALED(status)) trial.Reached("killed a start while it fetched");
  }
  Download(game);
  game.CheckLog(LogLevel::Error);
  std::set<std::string> kept;
  for (const auto& entry : fs::directory_iterator(bundles)) kept.insert(entry.path().filename());
  Require(kept == names, fmt::format("the folder of downloads holds {}", fmt::join(kept, ", ")));
  for (const std::string& name : names) Require(fs::file_size(bundles / name) == kFileBytes, name + " is not whole");
  trial.Reached("kept only the last catalogue's files");
  game.driver.reset();
  game.CheckSurroundings();
}

// Starts one after another, with the allowances spent between them, while the device's clock moves and a time service
// answers. The service is honest and goes only forward. Each of its days refills once, at its first start, and the
// time away is the service's.
void MoveClocksBetweenStarts(Trial& trial) {
  constexpr double kHour = 3600;
  constexpr std::array kDeviceLeads{0.0,
                                    600.0,
                                    -600.0,
                                    900.0,
                                    3 * kHour,
                                    -3 * kHour,
                                    3.5 * kHour,
                                    -3.5 * kHour,
                                    2 * DateTime::kSecondsPerDay,
                                    -2 * DateTime::kSecondsPerDay};
  constexpr float kPlaySeconds = 3;
  Sandbox game;
  game.UseSettings(fmt::format("{{time_host: 'file://{}'}}", game.Outside("host").string()));
  DateTime service = DateTime::Parse("2030-01-05 08:00:00").value() + trial.Below(24 * 60) * 60.0;
  Data::MainData record = SavedGames::Veteran(2);
  record.playerActivity.date = (service + -DateTime::kSecondsPerDay).ToString();
  SavedGames::Store(game.DataFolder(), record);

  std::optional<DateTime> lastRefill;
  std::optional<DateTime> lastQuit;
  double lead = 0;  // of the device over the service, as the service last found it
  const int starts = 4 + trial.Below(5);
  for (int start = 0; start < starts; ++start) {
    const bool offline = start > 0 && trial.OneIn(4);  // on a device that kept its lead
    if (!offline && trial.OneIn(2)) lead = trial.Pick(kDeviceLeads);
    game.options.clock = (service + lead).ToString();
    game.Publish("host/api/ip", offline ? std::string("{}")
                                        : Json{{"datetime", service.ToString().replace(10, 1, "T") + "+01:00"}}.dump());
    trial.Note(
        fmt::format("service {}, device {}{}", service.ToString(), game.options.clock, offline ? ", offline" : ""));

    game.Launch();
    game.LeaveLoader();
    if (!offline) {
      Require(game.driver->PlayUntil([] { return WorldTimeAPI::Instance->IsTimeLoaded(); }, 5),
              "the service's answer was not heard");
    }
    game.driver->Play(kPlaySeconds);
    const bool due = !lastRefill || service.Date() > lastRefill->Date();
    const bool refilled =
        Activity().spinCount == AdsCD::kDailyRewards && Activity().explore == AdsCD::kDailyExplorations;
    Require(refilled == due, due ? "a day of the service was not refilled" : "a day of the service was refilled again");
    Require(Activity().rewardSilver == (due ? AdsCD::kDailyRewards : 0), "the allowances disagree");
    if (lastQuit) {
      const double away = service - *lastQuit;
      Require(std::abs(AdsCD::instance->idleTime - away) <= 3,
              fmt::format("{} s away were counted as {}", away, AdsCD::instance->idleTime));
    }
    if (due) lastRefill = service;
    Data::PlayerActivity& activity = Activity();
    activity.spinCount = activity.rewardBooster = activity.rewardChest = activity.rewardSilver = activity.explore = 0;
    Record().Save();
    game.driver->Step();
    lastQuit = service + game.driver->Device().Uptime();
    game.driver.reset();
    Require(Errors(game).empty(), "a start logged an error");
    service = *lastQuit + trial.Below(40) * kHour + trial.Below(3600);
  }
  trial.Reached("refilled each day of the service once");
}

}  // namespace

void StartUnderChanges(Trial& trial) {
  const std::array ways{PlayOnARemovedFolder, SaveOnADiskThatALeftoverFilled, KillDuringRenamedDownloads,
                        MoveClocksBetweenStarts};
  ways.at(trial.number % ways.size())(trial);
}

}  // namespace faults
