// Damaged saves, catalogues and time replies. Each goes through the game's own reader, and some on into play.

#include <thread>

#include "BareGame.h"
#include "Monkey.h"
#include "Mutator.h"
#include "Runs.h"
#include "combat/stage/CombatScene_GameManager.h"
#include "engine/base/Files.h"
#include "engine/net/Bundle.h"
#include "engine/net/Zip.h"
#include "engine/platform/Preferences.h"
#include "playtest/SavedGames.h"
#include "services/DataFiles.h"
#include "services/catalogue/AssetBundleLoading.h"
#include "services/catalogue/StringEncryption.h"
#include "services/clock/WorldTimeAPI.h"

namespace faults {

using namespace playtest;

namespace {

using Json = Mutator::Json;

// One case in so many goes on into play or into a stage, so a larger number means fewer.
constexpr int kSavesPerPlayed = 10;
constexpr int kCataloguesPerPlayed = 100;
constexpr int kTimesPerPlayed = 50;
constexpr int kReplacementsPerEntered = 10;
constexpr float kLongestStageLoadSeconds = 30;

// Where the game writes. What is planted there must be neither written through nor waited on.
constexpr std::array kWrittenFiles{"preferences.json.tmp", "preferences.good.json.tmp", "analytics.jsonl",
                                   "analytics.jsonl.old",  "attribution.jsonl",         "feedback.txt"};
constexpr std::array kCatalogueFiles{"bundles", "bundles/map", "bundles/map.tmp", "assetbundle_data",
                                     "assetbundle_data.tmp"};
constexpr std::array kSaveFiles{"preferences.json", "preferences.good.json"};
constexpr double kPlaySeconds = 12;

// HostSettings gives the game this key and Enciphered encrypts with it, so the game can read the
// catalogues served here.
constexpr const char* kContentKey = "0123456789abcdef";

// Which cases go on into play does not fall into step with the number of workers.
bool GoesOn(Trial& trial, int oneIn) { return trial.number == 0 || trial.OneIn(oneIn); }

// Leaves the game running. The caller has to reset the driver, as Finish does, before it judges
// what the game saved.
void PlayOn(Sandbox& game, Trial& trial) {
  game.Launch();
  game.LeaveLoader();
  Monkey(game, trial, LogLevel::Exception).Play(kPlaySeconds);
  trial.Reached("played on");
}

// The number of error lines since last asked. Throws for an exception.
int ErrorLines(Sandbox& game) {
  // The errors are taken and dropped, since this counts them from the lines and should not leave
  // expected ones for a later check.
  game.journal.TakeErrors();
  int count = 0;
  for (const LogCatcher::Line& line : game.journal.TakeLines()) {
    // The levels are ordered, so this lets warnings and errors pass and throws for an exception.
    Require(line.level < LogLevel::Exception, line.text);
    count += line.level == LogLevel::Error ? 1 : 0;
  }
  return count;
}

// The names that the catalogue's lines with that beginning name, since last asked.
std::set<std::string> NamedInLog(Sandbox& game, std::string_view beginning) {
  std::set<std::string> names;
  game.journal.TakeErrors();
  for (const LogCatcher::Line& line : game.journal.TakeLines()) {
    Require(line.level < LogLevel::Exception, line.text);
    if (!line.text.starts_with(beginning)) continue;
    const std::string named = line.text.substr(beginning.size());
    // Keeps what follows the last backslash: "bundles\map" gives "map". Without a backslash
    // `rfind` gives npos, and adding one wraps to 0, which keeps the whole name.
    names.insert(named.substr(named.rfind('\\') + 1));  // a saved file's path has backslashes
  }
  return names;
}

std::string HostSettings(const Sandbox& game) {
  // The doubled braces come out as single ones, so the text is one YAML mapping. The host is the
  // sandbox's own `host` folder, which is where Publish puts files under "host/".
  return fmt::format("{{content_host: 'file://{}', content_key: '{}'}}", game.Outside("host").string(), kContentKey);
}

std::string Enciphered(const Json& catalogue) { return StringEncryption(kContentKey).Encrypt(catalogue.dump()); }

// What the game has used as temporary names for the file, and one of the form that it uses now, with new letters.
std::vector<std::string> TemporaryNames(Trial& trial, std::string_view file) {
  constexpr std::string_view kLetters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::string fresh;
  // For "preferences.json" this gives a name such as "preferences.json.a1B2c3.tmp". With 62
  // letters in six places it will hardly be the very name the game picks next: it is a leftover of
  // the same form.
  for (int i = 0; i < 6; ++i) fresh += trial.Pick(kLetters);
  return {fmt::format("{}.tmp", file), fmt::format("{}.{}.tmp", file, fresh)};
}

// At each temporary name of those files, what the game cannot remove.
void BlockTemporaryNames(Sandbox& game, Trial& trial, std::span<const char* const> files) {
  for (const char* file : files) {
    for (const std::string& name : TemporaryNames(trial, file)) game.PlantImmovable(trial, name);
  }
}

// The save and its copy both hold what the game wrote last; or, where neither was good and nothing has been saved
// since, neither is there.
void RequireSavedTwice(const Sandbox& game) {
  // A link in the save's place does not count as a save, even if it leads to the right text.
  const FileLimits limits{.followLinks = false};
  const std::optional<std::string> save = ReadFile(game.DataFolder() / "preferences.json", limits);
  // symlink_status looks at the entry itself, so a dangling link still counts as being there. Only
  // when both names are free may the save be missing.
  const bool none =
      !save && !std::filesystem::exists(std::filesystem::symlink_status(game.DataFolder() / "preferences.json")) &&
      !std::filesystem::exists(std::filesystem::symlink_status(game.DataFolder() / "preferences.good.json"));
  // `save` is tested first because two files that cannot be read would compare equal, as two empty
  // optionals.
  Require(none || (save && save == ReadFile(game.DataFolder() / "preferences.good.json", limits)),
          "the save and its copy are not both written");
}

void Finish(Sandbox& game) {
  // The game is closed first, so that what it logs or writes on the way out is checked too. In
  // cases that never launched it, this does nothing.
  game.driver.reset();
  game.CheckLog(LogLevel::Exception);
  game.CheckSurroundings();
}

// With a row in every list, so that every field is there to be damaged.
Json LateRecord(Trial& trial) {
  // Each call rolls anew, so two calls in one case may give different records.
  Data::MainData record = SavedGames::Veteran(1 + trial.Below(7));
  record.playerActivity.date = "2030-01-05 08:00:00";
  record.dailyMissionTask.resize(4);
  record.ticketRewards.resize(4);
  record.basezone.push_back({.require = 70, .progress = 0.5f});
  // Goes through the record's own ToJson, so the tree has the field names that the game itself
  // writes.
  return Json::parse(record.ToJson());
}

std::string MutatedPreferences(Trial& trial, Mutator& mutator) {
  // The record is JSON text within JSON, so there are two layers to damage. One time in six the
  // outer one is hit. Otherwise the record inside is, and the file around it still parses.
  Json preferences{{"mainData", LateRecord(trial).dump()}, {"Sound", 1}, {"Music", 1}, {"rewardcooldown", 1}};
  if (trial.OneIn(6)) return mutator.Either(preferences);
  preferences["mainData"] = mutator.Either(LateRecord(trial));
  return Mutator::Write(preferences);
}

bool KeepsDamagedFile(const Sandbox& game, const std::string& text) {
  // Expects number 1, since each case has a sandbox of its own. A missing file gives an empty
  // optional, which equals no text.
  return ReadFile(game.DataFolder() / "preferences.damaged-1.json") == text;
}

std::string MutatedCatalogue(Trial& trial, Mutator& mutator) {
  const StringEncryption cipher(kContentKey);
  const Json entry{{"assetVersion", trial.Below(3)}, {"assetName", "map"}, {"assetLink", "map"}};
  // The same entry stands twice, so duplicates are part of even an undamaged catalogue.
  Json catalogue{{"assetURLs", Json::array({entry, entry})}};
  // One time in eight the cipher text itself is damaged. Of the rest, half are damaged before they
  // are encrypted, so they decipher well and fail only when parsed or used.
  if (trial.OneIn(8)) return mutator.Bytes(cipher.Encrypt(catalogue.dump()));
  if (trial.OneIn(2)) return cipher.Encrypt(mutator.Either(catalogue));
  // Only the second entry is changed, so the game meets a good entry and an odd one in the same
  // list.
  catalogue["assetURLs"][1][trial.OneIn(3) ? "assetLink" : "assetName"] = mutator.OddText();
  trial.Note(Mutator::Write(catalogue));
  return cipher.Encrypt(Mutator::Write(catalogue));
}

bool GetsTime(const Sandbox& sandbox) {
  BareGame game(sandbox);
  WorldTimeAPI& clock = game.Start<WorldTimeAPI>();
  // Asked before any reply can have come, which must not throw. The answer is not used.
  clock.Currentdatetime();
  // Two frames are given for the reply to be fetched and read. IsTimeLoaded then tells whether it
  // was taken.
  game.Step();
  game.Step();
  // The text is thrown away: the call is there to show that whatever time was accepted can also be
  // written out.
  clock.Currentdatetime().ToString();
  return clock.IsTimeLoaded();
}

std::string MutatedTimeReply(Trial& trial, Mutator& mutator) {
  std::string stamp = "2030-01-05T10:00:00.123456+01:00";
  if (trial.OneIn(2)) return mutator.Either({{"datetime", stamp}, {"unixtime", 1893837600}, {"dst", false}});
  // One to five picks, of which only those that land on a digit change the stamp, so it may also
  // stay good. 0 and 9 come up more often than other digits, which pushes fields out of range, as
  // when hour 10 becomes 90.
  for (int i = trial.Below(5); i >= 0; --i) {
    if (char& c = trial.Pick(stamp); std::isdigit(c)) c = trial.Pick("0000123456789999");
  }
  // The two ends of four-digit years, where shifting the time by a zone or a lead may leave the
  // range.
  if (trial.OneIn(8)) stamp = trial.OneIn(2) ? "9999-12-31T23:59:58" : "0000-01-01T00:00:00";
  trial.Note(stamp);
  return Mutator::Write({{"datetime", stamp}});
}

// A save that is missing, or is no plain file, beside its last good copy: play goes on from the copy, which becomes the
// save again.
void LoadBesideCopy(Sandbox& game, Trial& trial, bool planted) {
  // Differs from any save that the game would make by itself, so finding this exact text as the
  // save shows that it came from the copy.
  const std::string copy = Json{{"mainData", LateRecord(trial).dump()}, {"Sound", 1}}.dump();
  game.WriteData("preferences.good.json", copy);
  if (planted) game.Plant(trial, "preferences.json");
  // The temporary game is gone at the end of this statement, so the files are read after it has
  // closed.
  BareGame(game).Step();
  // A missing save is an ordinary start and gives no error line. Something planted in its place
  // gives exactly one.
  Require(ErrorLines(game) == (planted ? 1 : 0), "not one error line for a save that is no plain file");
  // Without this, a planted link that leads to the right text would pass for a restored save.
  const FileLimits limits{.followLinks = false};
  Require(ReadFile(game.DataFolder() / "preferences.json", limits) == copy, "the copy did not become the save");
  trial.Reached(planted ? "refused a save that is no plain file" : "went on from the copy of a missing save");
  if (GoesOn(trial, kSavesPerPlayed)) PlayOn(game, trial);
  Finish(game);
}

// A save without a record, or with one that holds nothing of a player's progress, beside a good copy: it is set aside,
// and play goes on from the copy.
void LoadEmptyRecord(Sandbox& game, Trial& trial) {
  // Some of these do hold progress, but under a key with another capital, "PlayerActivity", or one
  // level too deep. That has to count as none.
  const std::array records{std::string(),
                           Json::object().dump(),
                           Json{{"playerActivity", Json::object()}}.dump(),
                           Json{{"playerActivity", nullptr}, {"idleLevel", Json::object()}}.dump(),
                           Json{{"PlayerActivity", LateRecord(trial)["playerActivity"]}}.dump(),
                           Json{{"mainData", LateRecord(trial)}}.dump(),
                           Json{{"tasks", Json::array()}}.dump(),
                           Json{{"gates", Json::array({Json::object()})}, {"idleLevel", {{"idlelevel", 0}}}}.dump()};
  // Here the whole file lacks "mainData", or spells it in small letters. One case in three takes
  // one of these.
  const std::array withoutRecord{Json::object().dump(),
                                 Json{{"LastStart", "2030-01-05 08:00:00"}, {"TimeServiceLead", "0"}}.dump(),
                                 Json{{"maindata", LateRecord(trial).dump()}, {"Sound", 1}}.dump()};
  const std::string text =
      trial.OneIn(3) ? trial.Pick(withoutRecord) : Json{{"mainData", trial.Pick(records)}, {"Sound", 1}}.dump();
  trial.Note(text);
  const std::string copy = Json{{"mainData", LateRecord(trial).dump()}, {"Music", 1}}.dump();
  // The save has "Sound" or no setting of the copy's kind, and the copy has "Music", so the two
  // texts cannot be mistaken for each other below.
  game.WriteData("preferences.json", text);
  game.WriteData("preferences.good.json", copy);
  BareGame(game).Step();
  Require(ErrorLines(game) == 1, "not one error line for a save that holds nothing");
  Require(KeepsDamagedFile(game, text), "the record that holds nothing was not kept");
  Require(ReadFile(game.DataFolder() / "preferences.json") == copy, "the copy did not become the save");
  // The copy must also still be in its own place, and not just moved to become the save.
  RequireSavedTwice(game);
  trial.Reached("set aside a record that holds nothing");
  if (GoesOn(trial, kSavesPerPlayed)) PlayOn(game, trial);
  Finish(game);
}

}  // namespace

// What is planted first stays in place for every way that follows. Way 0 has no save, way 1 has
// something planted there and way 2 has an empty record. The other seven load a damaged save,
// which must be either accepted or set aside unchanged, with save and copy equal afterwards in
// both cases.
void LoadMutatedSave(Trial& trial) {
  Sandbox game;
  if (trial.OneIn(3)) game.Plant(trial, trial.Pick(kWrittenFiles));
  if (trial.OneIn(3)) BlockTemporaryNames(game, trial, kSaveFiles);
  const int way = trial.Below(10);
  if (way < 2) return LoadBesideCopy(game, trial, /*planted=*/way == 1);
  if (way == 2) return LoadEmptyRecord(game, trial);
  Mutator mutator(trial, game.Outside("escaped"));
  const std::string text = MutatedPreferences(trial, mutator);
  game.WriteData("preferences.json", text);
  // In one case of four the copy is damaged as well, so the game may find nothing good to go on
  // from.
  if (trial.OneIn(4)) game.WriteData("preferences.good.json", MutatedPreferences(trial, mutator));
  BareGame(game).Step();
  // An exception in the log throws here. An error line is how the game tells that it set the save
  // aside.
  const bool refused = game.CheckLog(LogLevel::Exception) == LogLevel::Error;
  Require(!refused || KeepsDamagedFile(game, text), "the damaged file was not kept");
  RequireSavedTwice(game);
  trial.Reached(refused ? "set aside" : "accepted");
  // A refused save goes on into play one time in 50, an accepted one in 10.
  if (GoesOn(trial, refused ? 5 * kSavesPerPlayed : kSavesPerPlayed)) {
    PlayOn(game, trial);
    // Closing the game lets it finish saving. The check after it deals with the lines from play,
    // so the last one speaks only for the new start.
    game.driver.reset();
    game.CheckLog(LogLevel::Exception);
    BareGame(game).Step();
    Require(game.CheckLog(LogLevel::Exception) < LogLevel::Error, "what the game went on to save does not load");
  }
  Finish(game);
}

namespace {

// Two more starts on the same host: the second fetches nothing that the first brought.
void FetchOnlyWhatChanged(Sandbox& game, Trial& trial, const std::string& served) {
  // Empty when the damaged catalogue cannot be deciphered, and then no name is excused below.
  const std::optional<AssetDataJson> catalogue = AssetDataJson::Decipher(served, kContentKey);
  Download(game);
  const std::set<std::string> brought = NamedInLog(game, "Saved Data to: ");
  Download(game);
  for (const std::string& name : NamedInLog(game, "Start downloading the bundle ")) {
    // Two entries with one name share one stored file, so each start may rightly fetch it again as
    // one takes the other's place. MutatedCatalogue often serves such a list.
    const bool isTwiceListed = catalogue && std::ranges::count(catalogue->assetURLs, name, &AssetURL::assetName) > 1;
    Require(isTwiceListed || !brought.contains(name), name + " was fetched again unchanged");
  }
  trial.Reached("started twice more");
}

// A host that gives its files new names at every start: each start's files take the place of the last start's.
void FollowRenamingHost(Trial& trial) {
  Sandbox game;
  // Every entry of every start links to this one file. Only the names under which it is stored
  // change.
  game.Publish("host/tolv/a/map", "Stands in for the stages");
  game.UseSettings(HostSettings(game));
  std::vector<std::string> before;
  for (int start = 0; start < 4; ++start) {
    std::vector<std::string> names;
    Json entries = Json::array();
    // One to four names for each start. The start's number is part of the name, as in "stages
    // 2.0", so no name comes back later.
    for (int i = trial.Below(4); i >= 0; --i) {
      names.push_back(fmt::format("stages {}.{}", start, i));
      entries.push_back({{"assetVersion", start}, {"assetName", names.back()}, {"assetLink", "map"}});
    }
    game.Publish(fmt::format("host/{}", AssetDataJson::kPath), Enciphered({{"assetURLs", entries}}));
    Download(game);
    // Stricter than most checks here: an error line already fails, since nothing on this host is
    // damaged.
    game.CheckLog(LogLevel::Error);
    for (const std::string& name : before) {
      std::error_code ignored;
      // Looks at the entry itself, so a link left under the old name counts as kept too.
      Require(!std::filesystem::exists(std::filesystem::symlink_status(game.DataFolder() / "bundles" / name, ignored)),
              name + " was kept after the host stopped listing it");
    }
    for (const std::string& name : names) {
      Require(ReadFile(game.DataFolder() / "bundles" / name).has_value(), name + " is missing");
    }
    before = names;
  }
  trial.Reached("followed a host that renames its files");
  Finish(game);
}

// Whatever is left at the temporary names of the catalogue and the stages, both arrive, and the next start stores the
// host's catalogue over the build's.
void FetchPastLeftovers(Trial& trial) {
  // Read once and shared by all later trials of the process.
  static const std::string bundle = ReadFile(ProgramFolder() / "content/tolv/a/map").value();
  Sandbox game;
  BlockTemporaryNames(game, trial, std::array{"bundles/map", DataFiles::kCatalogue.data()});
  const std::string served =
      Enciphered({{"assetURLs", Json::array({{{"assetVersion", 1}, {"assetName", "map"}, {"assetLink", "map"}}})}});
  game.Publish(fmt::format("host/{}", AssetDataJson::kPath), served);
  game.Publish("host/tolv/a/map", bundle);
  game.UseSettings(HostSettings(game));
  Download(game);
  Download(game);
  // Even a warning fails here, so leftovers have to be passed over without complaint.
  game.CheckLog(LogLevel::Warning);
  Require(ReadFile(game.DataFolder() / "bundles" / "map") == bundle, "the stages did not arrive");
  // The catalogue is stored as it was served, still encrypted, so the two texts can be compared as
  // they are.
  Require(ReadFile(game.DataFolder() / DataFiles::kCatalogue) == served, "the host's catalogue was not stored");
  trial.Reached("fetched past what was left at temporary names");
  Finish(game);
}

// Good stages in place, and the host lists others, which may open but not build: they take the place of the stored
// ones only if every stage in them builds, and otherwise the stored ones go on playing.
void ReplaceStoredBundle(Trial& trial) {
  static const std::string shipped = ReadFile(ProgramFolder() / "content/tolv/a/map").value();
  static const zip::Files stages = zip::Unpack(shipped, Bundle::kMostFiles, Bundle::kMostBytes);
  // Each is added to the end of a stage's text as one more key, so the zip still opens and it
  // takes building the stage to find the fault.
  constexpr std::array kFaults{"\nUnheardOf: {}\n", "\nBoxCollider: {size: [1, 1, 1]}\n",
                               "\nScatter: {models: {Models/Props/Rock: 1}, spacing: 1e9}\n"};
  // The stored catalogue says version 1 and the host's says 2, which is what makes the game fetch
  // the bundle.
  const auto catalogue = [](int version) {
    return Enciphered(
        {{"assetURLs", Json::array({{{"assetVersion", version}, {"assetName", "map"}, {"assetLink", "map"}}})}});
  };

  Sandbox game;
  SavedGames::Store(game.DataFolder(), SavedGames::Veteran(7));
  game.WriteData("bundles/map", shipped);
  game.WriteData(std::string(DataFiles::kCatalogue), catalogue(1));
  game.Publish(fmt::format("host/{}", AssetDataJson::kPath), catalogue(2));
  const int stage = 2 + trial.Below(6);
  // 0 to 2 pick a fault, and 3, one past the last, stands for a stage that builds. `kFaults[way]`
  // may therefore be read only when `builds` is false, as both uses below take care to do.
  const int way = trial.Below(kFaults.size() + 1);
  const bool builds = way == kFaults.size();
  zip::Files files = stages;
  // `at` throws for a name that is not there, so the shipped bundle must hold every stage from 2
  // to 7.
  files.at(fmt::format("Stages/Map {}.yaml", stage)) += builds ? "\ntag: Replaced\n" : kFaults[way];
  const std::string served = zip::Pack(files);
  game.Publish("host/tolv/a/map", served);
  game.UseSettings(HostSettings(game));
  trial.Note(fmt::format("stage {}, {}", stage, builds ? "builds" : kFaults[way]));

  Download(game);
  // Turning down a bundle while a good one is stored is no error, and the log must not call it
  // one.
  Require(ErrorLines(game) == 0, "a bundle that does not build gave an error line");
  // Compared byte for byte: the stored file is one bundle or the other, and not a mixture.
  Require(ReadFile(game.DataFolder() / "bundles" / "map") == (builds ? served : shipped),
          builds ? "stages that build were refused" : "stages that do not build replaced stages that do");
  trial.Reached(builds ? "took stages that build" : "kept the stored stages");
  // Entered whichever bundle won, since the stages that were kept must still load too.
  if (GoesOn(trial, kReplacementsPerEntered)) {
    game.Launch();
    game.AwaitScene(Sandbox::kHome);
    game.driver->Stage(stage);
    game.AwaitScene(Sandbox::kCombat);
    const bool loaded = game.driver->PlayUntil([] { return Stage().currentMap != nullptr; }, kLongestStageLoadSeconds);
    Require(loaded, fmt::format("stage {} did not load", stage));
    trial.Reached("entered the stage");
  }
  Finish(game);
}

}  // namespace

void FetchMutatedCatalogue(Trial& trial) {
  if (const int way = trial.Below(10); way < 3) {
    // The order gives each scenario its number, so `way` 0 to 2 picks one and the other seven in
    // ten go on below.
    const std::array ways{FollowRenamingHost, ReplaceStoredBundle, FetchPastLeftovers};
    return ways.at(way)(trial);
  }
  static const std::string bundle = ReadFile(ProgramFolder() / "content/tolv/a/map").value();
  // Settled early because it decides what the host serves: play needs real stages, while the other
  // cases make do with a short text.
  const bool playsOn = GoesOn(trial, kCataloguesPerPlayed);
  Sandbox game;
  Mutator mutator(trial, game.Outside("escaped"));
  // Kept until the end, where the saved game is measured against it.
  const Data::MainData record = SavedGames::Veteran(3);
  SavedGames::Store(game.DataFolder(), record);
  if (trial.OneIn(2)) game.WriteData(std::string(DataFiles::kCatalogue), MutatedCatalogue(trial, mutator));
  if (trial.OneIn(4)) game.Plant(trial, trial.Pick(kCatalogueFiles));
  const std::string served = MutatedCatalogue(trial, mutator);
  game.Publish(fmt::format("host/{}", AssetDataJson::kPath), served);
  // A planted thing at the bundle's address would leave nothing to play, so cases that go on into
  // play are left out.
  if (!playsOn && trial.OneIn(8)) {
    game.PlantOutside(trial, "host/tolv/a/map");
  } else {
    game.Publish("host/tolv/a/map", playsOn ? bundle : "Stands in for the stages, which are slow to read");
  }
  game.UseSettings(HostSettings(game));
  Download(game);
  // Either outcome is fine for a damaged catalogue. Only an exception fails.
  trial.Reached(game.CheckLog(LogLevel::Exception) >= LogLevel::Warning ? "complained of" : "accepted");
  if (std::filesystem::exists(game.DataFolder() / "bundles" / "map")) trial.Reached("downloaded the stages");
  if (trial.OneIn(4)) FetchOnlyWhatChanged(game, trial, served);
  if (playsOn) PlayOn(game, trial);
  Finish(game);
  // Opened after Finish, when the game is closed. Play may add gates but not take them away, so
  // fewer than at the start means that a bad catalogue cost the player the save.
  const Preferences kept(game.DataFolder(), [&](const nlohmann::json& values) {
    const auto stored = Data::MainData::FromJson(values.at("mainData").get<std::string>());
    Require(stored.gates.size() >= record.gates.size(), "the saved game was replaced");
  });
  // Catches a save that could not be loaded at all, which the comparison of gates would not show
  // by itself.
  game.CheckLog(LogLevel::Error);
}

void HearMutatedTime(Trial& trial) {
  Sandbox game;
  Mutator mutator(trial, game.Outside("escaped"));
  // Store takes a record and not a tree, so the JSON is read back into one.
  SavedGames::Store(game.DataFolder(), Data::MainData::FromJson(LateRecord(trial).dump()));
  if (trial.OneIn(10)) {
    // One time in ten something planted takes the place of the reply.
    game.PlantOutside(trial, "host/api/ip");
  } else {
    game.Publish("host/api/ip", MutatedTimeReply(trial, mutator));
  }
  // `{0}` is used twice, so the time and the content come from the same folder. No catalogue is
  // published there.
  game.UseSettings(
      fmt::format("{{time_host: 'file://{0}', content_host: 'file://{0}'}}", game.Outside("host").string()));
  // Whether the time was taken is only noted. The case fails by an exception, or by what play and
  // Finish find.
  trial.Reached(GetsTime(game) ? "accepted" : "refused");
  if (GoesOn(trial, kTimesPerPlayed)) PlayOn(game, trial);
  Finish(game);
}

}  // namespace faults
