// Damaged saves, catalogues and time replies. Each goes through the game's own reader, and some on into play.

#include <thread>

#include "Monkey.h"
#include "Mutator.h"
#include "Runs.h"
#include "engine/base/Files.h"
#include "engine/net/Bundle.h"
#include "engine/platform/Preferences.h"
#include "playtest/SavedGames.h"
#include "services/DataFiles.h"
#include "services/catalogue/AssetBundleLoading.h"
#include "services/catalogue/StringEncryption.h"
#include "services/clock/WorldTimeAPI.h"

namespace {

using Json = Mutator::Json;

constexpr int kSavesPerPlayed = 10;
constexpr int kCataloguesPerPlayed = 100;
constexpr int kTimesPerPlayed = 50;
constexpr double kPlaySeconds = 12;

constexpr const char* kContentKey = "0123456789abcdef";

// Which cases go on into play does not fall into step with the number of workers.
bool GoesOn(Trial& trial, int oneIn) { return trial.number == 0 || trial.OneIn(oneIn); }

// The game without the loader's scene, whose pictures take far longer to read than any of these files.
class BareGame {
 public:
  explicit BareGame(const Sandbox& sandbox) : game_(device_, sandbox.options.game) {}

  template <class Service>
  Service& Start() {
    const Value object = Value::OfMap({{ClassName(typeid(Service)), Value()}});
    return *Template(ObjectPlan::Compile("Service", object, nullptr)).Copy().Get<Service>();
  }

  void Step() { game_.GetEngine().RunFrame(Time::kFixedStep); }

 private:
  VirtualPlatform device_;
  Game game_;
};

void PlayOn(Sandbox& game, Trial& trial) {
  game.Launch();
  game.LeaveLoader();
  Monkey(game, trial, LogLevel::Exception).Play(kPlaySeconds);
  trial.Reached("played on");
}

void Finish(Sandbox& game) {
  game.driver.reset();
  game.CheckLog(LogLevel::Exception);
  game.CheckSurroundings();
}

// With a row in every list, so that every field is there to be damaged.
Json LateRecord(Trial& trial) {
  Data::MainData record = SavedGames::Veteran(1 + trial.Below(7));
  record.playerActivity.date = "2030-01-05 08:00:00";
  record.dailyMissionTask.resize(4);
  record.ticketRewards.resize(4);
  record.basezone.push_back({.require = 70, .progress = 0.5f});
  return Json::parse(record.ToJson());
}

std::string MutatedPreferences(Trial& trial, Mutator& mutator) {
  Json preferences{{"mainData", LateRecord(trial).dump()}, {"Sound", 1}, {"Music", 1}, {"rewardcooldown", 1}};
  if (trial.OneIn(6)) return mutator.Either(preferences);
  preferences["mainData"] = mutator.Either(LateRecord(trial));
  return Mutator::Write(preferences);
}

bool KeepsDamagedFile(const Sandbox& game, const std::string& text) {
  return ReadFile(game.DataFolder() / "preferences.damaged-1.json") == text;
}

std::string MutatedCatalogue(Trial& trial, Mutator& mutator) {
  const StringEncryption cipher(kContentKey);
  const Json entry{{"assetVersion", trial.Below(3)}, {"assetName", "map"}, {"assetLink", "map"}};
  Json catalogue{{"assetURLs", Json::array({entry, entry})}};
  if (trial.OneIn(8)) return mutator.Bytes(cipher.Encrypt(catalogue.dump()));
  if (trial.OneIn(2)) return cipher.Encrypt(mutator.Either(catalogue));
  catalogue["assetURLs"][1][trial.OneIn(3) ? "assetLink" : "assetName"] = mutator.OddText();
  trial.Note(Mutator::Write(catalogue));
  return cipher.Encrypt(Mutator::Write(catalogue));
}

// A link may lead to a real address, which answers in real time.
void Download(const Sandbox& sandbox) {
  BareGame game(sandbox);
  const AssetBundleLoading& loading = game.Start<AssetBundleLoading>();
  for (game.Step(); loading.IsBusy(); game.Step()) std::this_thread::yield();
}

bool GetsTime(const Sandbox& sandbox) {
  BareGame game(sandbox);
  WorldTimeAPI& clock = game.Start<WorldTimeAPI>();
  clock.Currentdatetime();
  game.Step();
  game.Step();
  clock.Currentdatetime().ToString();
  return clock.IsTimeLoaded();
}

std::string MutatedTimeReply(Trial& trial, Mutator& mutator) {
  std::string stamp = "2030-01-05T10:00:00.123456+01:00";
  if (trial.OneIn(2)) return mutator.Either({{"datetime", stamp}, {"unixtime", 1893837600}, {"dst", false}});
  for (int i = trial.Below(5); i >= 0; --i) {
    if (char& c = trial.Pick(stamp); std::isdigit(c)) c = trial.Pick("0000123456789999");
  }
  if (trial.OneIn(8)) stamp = trial.OneIn(2) ? "9999-12-31T23:59:58" : "0000-01-01T00:00:00";
  trial.Note(stamp);
  return Mutator::Write({{"datetime", stamp}});
}

}  // namespace

void LoadMutatedSave(Trial& trial) {
  Sandbox game;
  Mutator mutator(trial, game.Outside("escaped"));
  const std::string text = MutatedPreferences(trial, mutator);
  game.WriteData("preferences.json", text);
  if (trial.OneIn(4)) game.WriteData("preferences.good.json", MutatedPreferences(trial, mutator));
  BareGame(game).Step();
  const bool refused = game.CheckLog(LogLevel::Exception) == LogLevel::Error;
  Require(!refused || KeepsDamagedFile(game, text), "the damaged file was not kept");
  trial.Reached(refused ? "set aside" : "accepted");
  if (GoesOn(trial, refused ? 5 * kSavesPerPlayed : kSavesPerPlayed)) {
    PlayOn(game, trial);
    game.driver.reset();
    game.CheckLog(LogLevel::Exception);
    BareGame(game).Step();
    Require(game.CheckLog(LogLevel::Exception) < LogLevel::Error, "what the game went on to save does not load");
  }
  Finish(game);
}

void FetchMutatedCatalogue(Trial& trial) {
  static const std::string bundle = ReadFile(ProgramFolder() / "content/tolv/a/map").value();
  const bool playsOn = GoesOn(trial, kCataloguesPerPlayed);
  Sandbox game;
  Mutator mutator(trial, game.Outside("escaped"));
  const Data::MainData record = SavedGames::Veteran(3);
  SavedGames::Store(game.DataFolder(), record);
  if (trial.OneIn(2)) game.WriteData(std::string(DataFiles::kCatalogue), MutatedCatalogue(trial, mutator));
  game.Publish(fmt::format("host/{}", AssetDataJson::kPath), MutatedCatalogue(trial, mutator));
  game.Publish("host/tolv/a/map", playsOn ? bundle : "Stands in for the stages, which are slow to read");
  game.UseSettings(
      fmt::format("{{content_host: 'file://{}', content_key: '{}'}}", game.Outside("host").string(), kContentKey));
  Download(game);
  trial.Reached(game.CheckLog(LogLevel::Exception) >= LogLevel::Warning ? "complained of" : "accepted");
  if (std::filesystem::exists(game.DataFolder() / "map")) trial.Reached("downloaded the stages");
  if (playsOn) PlayOn(game, trial);
  Finish(game);
  const Preferences kept(game.DataFolder(), [&](const nlohmann::json& values) {
    const auto stored = Data::MainData::FromJson(values.at("mainData").get<std::string>());
    Require(stored.gates.size() >= record.gates.size(), "the saved game was replaced");
  });
  game.CheckLog(LogLevel::Error);
}

void HearMutatedTime(Trial& trial) {
  Sandbox game;
  Mutator mutator(trial, game.Outside("escaped"));
  SavedGames::Store(game.DataFolder(), Data::MainData::FromJson(LateRecord(trial).dump()));
  game.Publish("host/api/ip", MutatedTimeReply(trial, mutator));
  game.UseSettings(
      fmt::format("{{time_host: 'file://{0}', content_host: 'file://{0}'}}", game.Outside("host").string()));
  trial.Reached(GetsTime(game) ? "accepted" : "refused");
  if (GoesOn(trial, kTimesPerPlayed)) PlayOn(game, trial);
  Finish(game);
}
