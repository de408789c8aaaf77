/*
 * Checks how the game's record is turned into text and back, and how the preferences file that
 * holds it survives restarts, damage, blocked writes and a replaced folder. Most tests launch a
 * game on a temporary folder, change the ticket count, save, and then read the files or launch
 * again. The ticket count is the marker that tells which save was loaded. Two files matter
 * throughout: the save itself and its last good copy, from which the game recovers. Tests that
 * change the files by hand mostly end the running game first by resetting the driver.
 */
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <thread>

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "services/remote/Analytics.h"
#include "support/GameTest.h"
#include "support/Immovable.h"

namespace {

using Data::MainData;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class SavedGame : public GameTest {
 protected:
  // A file that cannot be read gives an empty string, which json::parse rejects with an exception.
  std::string Stored(const std::string& name = "preferences.json") const {
    return ReadFile(folder.Path() / name).value_or("");
  }

  // The record is JSON text kept as a string inside the JSON file, so it is parsed twice. The file
  // must exist and be whole, or this throws.
  int StoredTickets(const std::string& name = "preferences.json") const {
    return MainData::FromJson(json::parse(Stored(name))["mainData"]).playerActivity.ticket;
  }

  // The files need not be written yet when this returns, so tests that read them first end the
  // game, send it away or wait.
  void SaveTickets(int tickets) {
    Activity().ticket = tickets;
    Record().Save();
    driver->Step();
  }
};

TEST(RecordText, IsCompactAndInDeclaredOrder) {
  MainData record;
  record.currencies = {{0}, {2.5f}};
  // A gate made in code starts with a claimTime of 10800, as the expected text shows.
  record.gates.emplace_back();
  const std::string text = record.ToJson();
  EXPECT_THAT(text, testing::StartsWith(R"({"playerActivity":{"date":"","finishPrologue":0,"finishTutorial":0,)"));
  EXPECT_THAT(text, HasSubstr(R"("ticketRewards":[],"currencies":[{"amount":0},{"amount":2.5}],"stats":[])"));
  EXPECT_THAT(text, testing::EndsWith(R"("gates":[{"claimTime":10800,"canClaim":false,"haveClaim":false,)"
                                      R"("haveReward":false,"isUnlock":false,"isComplete":false,"best":0}],)"
                                      R"("idleLevel":{"idlelevel":0,"idlestoragelevel":0}})"));
  // Fails when a field is added to or dropped from the activity's text, even if the parts compared
  // above still match.
  EXPECT_EQ(json::parse(text)["playerActivity"].size(), 19U);
}

TEST(RecordText, ReadsBackExactlyAndForgivesMissingAndUnknownKeys) {
  MainData record;
  // Three hard cases for text: 0.1 has no exact binary form, 16777216 is 2 to the power of 24,
  // where floats stop holding every whole number, and JSON has no infinity, so that one comes back
  // as the largest float.
  record.currencies = {{0.1f}, {16777216.0f}, {std::numeric_limits<float>::infinity()}};
  const MainData again = MainData::FromJson(record.ToJson());
  EXPECT_EQ(again.currencies[0].amount, 0.1f);
  EXPECT_EQ(again.currencies[1].amount, 16777216.0f);
  EXPECT_EQ(again.currencies[2].amount, std::numeric_limits<float>::max());

  const MainData sparse = MainData::FromJson(R"({"extra":[1],"gates":[{"best":0.5}],"playerActivity":{"ticket":7}})");
  // A key missing from the text reads as 0, not as the 10800 that a new gate starts with.
  EXPECT_EQ(sparse.gates.at(0).claimTime, 0);
  EXPECT_EQ(sparse.gates.at(0).best, 0.5f);
  EXPECT_EQ(sparse.playerActivity.ticket, 7);
}

TEST_F(SavedGame, SurvivesARestartAlongWithUnflushedAndUnknownKeys) {
  WriteDataFile("preferences.json", R"({"fromElsewhere": true, "mainData": "{\"playerActivity\": {\"ticket\": 1}}"})");
  Launch();
  EXPECT_EQ(Activity().ticket, 1);
  SaveTickets(12);
  // Changed but not saved, so the next launch must read 12 again, while the Music setting below is
  // kept without an explicit save.
  Activity().ticket = 13;
  Preferences::SetInt("Music", 1);
  Launch();
  EXPECT_EQ(Activity().ticket, 12);
  EXPECT_EQ(Preferences::GetInt("Music"), 1);
  // A key that the game does not know is carried through its own writes.
  EXPECT_EQ(json::parse(Stored())["fromElsewhere"], true);
}

TEST_F(SavedGame, DamageIsSetAsideAndPlayGoesOnFromTheLastGoodCopy) {
  Launch();
  SaveTickets(12);
  // The cases run from broken JSON through values of the wrong type to well-formed text that holds
  // no progress. All must lead back to the copy with 12 tickets.
  const std::string damaged[] = {
      "",
      R"({"mainData": "{\"playerAct)",
      "[1, 2]",
      R"({"mainData": 5})",
      R"({"mainData": "not json"})",
      R"({"mainData": "{\"currencies\": {}}"})",
      R"({"mainData": "{\"playerActivity\": {\"ticket\": \"many\"}}"})",
      R"({"mainData": "{}"})",
      R"({"mainData": ""})",
      R"({"mainData": "{\"playerActivity\": {\"unknown\": 1}, \"idleLevel\": null}"})",
      R"({"mainData": "{\"tasks\": [], \"gates\": [{\"isUnlock\": false}]}"})",
      "{}",
      R"({"LastStart": "2030-01-05 10:00:00", "TimeServiceLead": "0"})",
  };
  int number = 0;
  for (const std::string& text : damaged) {
    WriteDataFile("preferences.json", text);
    Launch();
    EXPECT_EQ(Activity().ticket, 12) << text;
    EXPECT_THAT(journal.TakeErrors(), ElementsAre(HasSubstr("is damaged"))) << text;
    // The game is ended before the next round plants its file, so that it cannot write over it.
    driver.reset();
    // The number goes up before it is used, so the files run from preferences.damaged-1.json
    // upwards and earlier ones are kept.
    EXPECT_EQ(ReadFile(folder.Path() / fmt::format("preferences.damaged-{}.json", ++number)), text);
  }

  // A record that holds anything at all is a save, and what it lacks reads as zero.
  WriteDataFile("preferences.json", R"({"mainData": "{\"playerActivity\": {\"ticket\": 7}}"})");
  Launch();
  EXPECT_EQ(Activity().ticket, 7);
  EXPECT_THAT(journal.TakeErrors(), testing::IsEmpty());

  // With both files unreadable the game starts from nothing and logs one error for each.
  WriteDataFile("preferences.json", "rubbish");
  WriteDataFile("preferences.good.json", "more rubbish");
  Launch();
  EXPECT_EQ(Activity().ticket, 0);
  EXPECT_EQ(journal.TakeErrors().size(), 2U);
}

TEST_F(SavedGame, AMissingFileGivesWayToItsLastGoodCopyWhichBecomesTheSaveAgain) {
  Launch();
  SaveTickets(12);
  // Ended before the file is removed, since a running game could write it again.
  driver.reset();
  std::filesystem::remove(folder.Path() / "preferences.json");
  Launch();
  EXPECT_EQ(Activity().ticket, 12);
  driver->Step(60);
  driver.reset();
  // Nothing was saved by hand after the second launch, so the 12 in this file can only have come
  // from the copy.
  EXPECT_EQ(StoredTickets(), 12);
  EXPECT_EQ(StoredTickets("preferences.good.json"), 12);
}

TEST_F(SavedGame, WhatIsNoPlainFileIsRefusedUnreadAndNothingIsWrittenThroughALink) {
  const TemporaryFolder elsewhere;
  const std::filesystem::path target = elsewhere.Path() / "target";
  std::ofstream(target) << "precious";
  Launch();
  SaveTickets(12);
  driver.reset();

  const std::filesystem::path file = folder.Path() / "preferences.json";
  // Reading these as plain files would go wrong in different ways: opening a pipe waits for a
  // writer, /dev/zero has no end, and a link leads out of the folder.
  const std::pair<std::string, std::function<void()>> plants[] = {
      {"a pipe", [&] { mkfifo(file.c_str(), 0644); }},
      {"a link", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a link", [&] { std::filesystem::create_symlink(target, file); }},
      {"a folder", [&] { std::filesystem::create_directory(file); }},
  };
  for (const auto& [kind, plant] : plants) {
    // Removes a link itself, not what it points to, so the target is still there for the next
    // round.
    std::filesystem::remove_all(file);
    plant();
    Launch();
    EXPECT_EQ(Activity().ticket, 12) << kind;
    EXPECT_THAT(journal.TakeErrors(), ElementsAre(AllOf(HasSubstr("is refused"), HasSubstr(kind))));
    driver.reset();
    // After each refusal the game puts a readable save back in place of what was planted.
    EXPECT_EQ(StoredTickets(), 12) << kind;
  }

  // Both links lead to the target, so a writer that opened either name would replace "precious".
  for (const char* name : {"preferences.json.tmp", "preferences.good.json.tmp"}) {
    std::filesystem::create_symlink(target, folder.Path() / name);
  }
  Launch();
  SaveTickets(13);
  driver.reset();
  EXPECT_EQ(ReadFile(target), "precious");
  EXPECT_EQ(StoredTickets(), 13);
  EXPECT_EQ(StoredTickets("preferences.good.json"), 13);
}

// What a write that was cut short leaves, at a name that the game made.
std::string LeftoverOf(const std::string& file) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // Tries up to 62 × 62 = 3844 endings and returns the first that IsLeftoverName accepts, so the
  // test need not repeat the rule for such names.
  for (const char first : kLetters) {
    for (const char second : kLetters) {
      std::string name = fmt::format("{}.Cut0{}{}.tmp", file, first, second);
      if (IsLeftoverName(name)) return name;
    }
  }
  throw std::logic_error("no name of that shape passes");
}

// Temporary names are new at each write, so what is left at one never stops the game from saving, however long it
// plays and however often it starts again. What writes cut short left is removed; files of the same shape that the
// game did not make are not.
TEST_F(SavedGame, NothingLeftAtATemporaryNameStopsSavingAndOnlyTheGamesOwnAreRemoved) {
  const std::filesystem::path data = folder.Path();
  // Destroyed at the end of the test, before the fixture, so the planted files are released by the
  // time the fixture's folder goes.
  std::vector<std::unique_ptr<Immovable>> immovables;
  const std::function<void(const std::filesystem::path&)> plants[] = {
      [](const std::filesystem::path& place) { std::filesystem::create_directory(place); },
      [](const std::filesystem::path& place) {
        std::filesystem::create_directory(place);
        std::ofstream(place / "inside") << "kept";
      },
      [&](const std::filesystem::path& place) {
        std::ofstream(place) << "planted";
        immovables.push_back(std::make_unique<Immovable>(place));
      },
  };
  const std::string names[] = {"preferences.json.tmp", "preferences.good.json.tmp", "preferences.json.AbC123.tmp",
                               "preferences.good.json.x0x0x0.tmp", LeftoverOf("preferences.json")};
  // The three kinds of obstacle take turns: names 0 and 3 become empty folders, 1 and 4 folders
  // with a file inside, and 2 a file that cannot be moved. Name 4 has the shape of the game's own
  // leftovers, yet must stay as well.
  for (std::size_t i = 0; i < std::size(names); ++i) plants[i % std::size(plants)](data / names[i]);
  const std::string cutShort[] = {LeftoverOf("preferences.good.json"), LeftoverOf("assetbundle_data")};
  for (const std::string& name : cutShort) std::ofstream(data / name) << "left by a write that was cut short";
  std::ofstream(data / "preferences.json.backup.tmp") << "the player's own";

  // Two sessions, so that saving is also tried after an earlier start has already met the
  // obstacles. The session number doubles as the ticket count.
  for (int session = 24; session <= 25; ++session) {
    Launch();
    SaveTickets(session);
    driver.reset();
    EXPECT_THAT(journal.TakeErrors(), testing::IsEmpty());
  }
  Launch();
  EXPECT_EQ(Activity().ticket, 25);
  EXPECT_EQ(StoredTickets("preferences.good.json"), 25);
  for (const std::string& name : cutShort) EXPECT_FALSE(std::filesystem::exists(data / name)) << name;
  for (const std::string& name : names) EXPECT_TRUE(std::filesystem::exists(data / name)) << name;
  EXPECT_EQ(ReadFile(data / "preferences.json.backup.tmp"), "the player's own");
}

// A write that fails is tried again, and its one line in the log names the file that could not be written.
TEST_F(SavedGame, AFailedWriteIsLoggedUnderItsOwnNameAndRetriedAndTheOldFileStaysWhole) {
  Launch();
  SaveTickets(1);
  driver->Away(1);
  const std::string before = Stored();
  // The writer tries again in its own time: until then the copy, whose way was blocked, may not be there at all.
  const auto storedTickets = [&](const std::string& name) -> std::optional<int> {
    const std::string text = Stored(name);
    // An absent file counts as no value, which differs from any number, so the wait below goes on
    // instead of failing in the parser.
    if (text.empty()) return std::nullopt;
    return MainData::FromJson(json::parse(text)["mainData"]).playerActivity.ticket;
  };
  const auto awaitStored = [&](const std::string& name, int tickets) {
    // Waits at most 600 × 100 ms, one minute, and the check after the loop reports the value last
    // found.
    for (int tries = 0; tries < 600 && storedTickets(name) != tickets; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(storedTickets(name), tickets) << name;
  };

  const std::filesystem::path copy = folder.Path() / "preferences.good.json";
  std::filesystem::remove(copy);
  // A folder at the copy's name makes writing the copy fail while the save itself still succeeds.
  std::filesystem::create_directory(copy);
  SaveTickets(2);
  driver->Away(1);
  const std::string copyLine = (folder.Path() / "preferences.good.json: Is a directory").string();
  // A failed copy is logged as an ordinary line, not an error, because the progress itself is
  // stored.
  EXPECT_THAT(journal.TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(journal.TakeLines(),
              testing::Contains(testing::Field(
                  &LogCatcher::Line::text,
                  AllOf(HasSubstr("saved, but its last good copy cannot be"), testing::EndsWith(copyLine)))));
  EXPECT_EQ(StoredTickets(), 2);

  std::filesystem::remove(copy);
  {
    // Blocks the save only within this scope. Nothing is saved again after it, so the 3 awaited
    // below must come from the game's own retry.
    const Immovable file(folder.Path() / "preferences.json");
    const std::string saved = Stored();
    SaveTickets(3);
    driver->Away(1);
    const std::string fileLine = (folder.Path() / "preferences.json: Operation not permitted").string();
    EXPECT_THAT(journal.TakeErrors(), ElementsAre(AllOf(HasSubstr("not saved"), testing::EndsWith(fileLine))));
    EXPECT_EQ(Stored(), saved);
  }
  awaitStored("preferences.json", 3);
  awaitStored("preferences.good.json", 3);
  EXPECT_NE(Stored(), before);
}

// "Delete the folder to start again" while the game still runs: the game that started since on the folder keeps its
// save, whatever the first one does before it quits.
TEST_F(SavedGame, AGameWhoseFolderIsGoneStopsSavingThere) {
  Launch();
  // The start's downloads are in, so that what the game writes after the folder goes is what it began after.
  ASSERT_TRUE(driver->PlayUntil(
      [&] {
        return std::filesystem::exists(folder.Path() / "assetbundle_data") &&
               std::filesystem::exists(folder.Path() / "bundles/map");
      },
      20));
  SaveTickets(5);
  // Searches the raw text rather than parsing it, because the copy may not exist yet. Waits at
  // most 600 × 10 ms, six seconds.
  for (int tries = 0; tries < 600 && Stored("preferences.good.json").find(R"(\"ticket\":5)") == std::string::npos;
       ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(StoredTickets("preferences.good.json"), 5);
  std::filesystem::remove_all(folder.Path());
  // The new folder has the same path, so the game cannot tell from the path alone that its own is
  // gone.
  std::filesystem::create_directory(folder.Path());
  const std::string another = R"({"mainData": "{\"playerActivity\": {\"ticket\": 40}}"})";
  std::ofstream(folder.Path() / "preferences.json") << another;
  SaveTickets(6);
  services::Analytics::Send("Played_On");
  SaveTickets(7);
  driver->Play(2);
  driver.reset();
  // Two saves and an analytics event follow the replacement, yet one error is expected for all of
  // them.
  EXPECT_THAT(journal.TakeErrors(), ElementsAre(HasSubstr("removed or replaced while the game ran")));
  EXPECT_EQ(Stored(), another);
  std::vector<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) names.push_back(file.path().filename());
  // Neither a copy, a temporary file nor a downloaded one may turn up in the new folder.
  EXPECT_THAT(names, ElementsAre("preferences.json"));
}

TEST_F(SavedGame, ASecondUserOfTheFolderIsRefused) {
  Launch();
  // The launched game already holds the folder, so opening a second Preferences on it must throw.
  EXPECT_THAT([&] { Preferences(folder.Path(), {}); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
}

}  // namespace
