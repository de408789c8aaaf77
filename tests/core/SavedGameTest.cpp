#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "engine/base/Files.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using Data::MainData;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class SavedGame : public GameTest {
 protected:
  std::string Stored(const std::string& name = "preferences.json") const {
    return ReadFile(folder.Path() / name).value_or("");
  }

  int StoredTickets(const std::string& name = "preferences.json") const {
    return MainData::FromJson(json::parse(Stored(name))["mainData"]).playerActivity.ticket;
  }

  void SaveTickets(int tickets) {
    Activity().ticket = tickets;
    Record().Save();
    driver->Step();
  }
};

TEST(RecordText, IsCompactAndInDeclaredOrder) {
  MainData record;
  record.currencies = {{0}, {2.5f}};
  record.gates.emplace_back();
  const std::string text = record.ToJson();
  EXPECT_THAT(text, testing::StartsWith(R"({"playerActivity":{"date":"","finishPrologue":0,"finishTutorial":0,)"));
  EXPECT_THAT(text, HasSubstr(R"("ticketRewards":[],"currencies":[{"amount":0},{"amount":2.5}],"stats":[])"));
  EXPECT_THAT(text, testing::EndsWith(R"("gates":[{"claimTime":10800,"canClaim":false,"haveClaim":false,)"
                                      R"("haveReward":false,"isUnlock":false,"isComplete":false,"best":0}],)"
                                      R"("idleLevel":{"idlelevel":0,"idlestoragelevel":0}})"));
  EXPECT_EQ(json::parse(text)["playerActivity"].size(), 19U);
}

TEST(RecordText, ReadsBackExactlyAndForgivesMissingAndUnknownKeys) {
  MainData record;
  record.currencies = {{0.1f}, {16777216.0f}, {std::numeric_limits<float>::infinity()}};
  const MainData again = MainData::FromJson(record.ToJson());
  EXPECT_EQ(again.currencies[0].amount, 0.1f);
  EXPECT_EQ(again.currencies[1].amount, 16777216.0f);
  EXPECT_EQ(again.currencies[2].amount, std::numeric_limits<float>::max());

  const MainData sparse = MainData::FromJson(R"({"extra":[1],"gates":[{"best":0.5}],"playerActivity":{"ticket":7}})");
  EXPECT_EQ(sparse.gates.at(0).claimTime, 0);
  EXPECT_EQ(sparse.gates.at(0).best, 0.5f);
  EXPECT_EQ(sparse.playerActivity.ticket, 7);
}

TEST_F(SavedGame, SurvivesARestartAlongWithUnflushedAndUnknownKeys) {
  WriteDataFile("preferences.json", R"({"fromElsewhere": true})");
  Launch();
  SaveTickets(12);
  Activity().ticket = 13;
  Preferences::SetInt("Music", 1);
  Launch();
  EXPECT_EQ(Activity().ticket, 12);
  EXPECT_EQ(Preferences::GetInt("Music"), 1);
  EXPECT_EQ(json::parse(Stored())["fromElsewhere"], true);
}

TEST_F(SavedGame, DamageIsSetAsideAndPlayGoesOnFromTheLastGoodCopy) {
  Launch();
  SaveTickets(12);
  const std::string damaged[] = {
      "",
      R"({"mainData": "{\"playerAct)",
      "[1, 2]",
      R"({"mainData": 5})",
      R"({"mainData": "not json"})",
      R"({"mainData": "{\"currencies\": {}}"})",
      R"({"mainData": "{\"playerActivity\": {\"ticket\": \"many\"}}"})",
  };
  int number = 0;
  for (const std::string& text : damaged) {
    WriteDataFile("preferences.json", text);
    Launch();
    EXPECT_EQ(Activity().ticket, 12) << text;
    EXPECT_THAT(journal.TakeErrors(), ElementsAre(HasSubstr("is damaged"))) << text;
    driver.reset();
    EXPECT_EQ(ReadFile(folder.Path() / fmt::format("preferences.damaged-{}.json", ++number)), text);
  }

  WriteDataFile("preferences.json", "rubbish");
  WriteDataFile("preferences.good.json", "more rubbish");
  Launch();
  EXPECT_EQ(Activity().ticket, 0);
  EXPECT_EQ(journal.TakeErrors().size(), 2U);
}

TEST_F(SavedGame, AMissingFileGivesWayToItsLastGoodCopyWhichBecomesTheSaveAgain) {
  Launch();
  SaveTickets(12);
  driver.reset();
  std::filesystem::remove(folder.Path() / "preferences.json");
  Launch();
  EXPECT_EQ(Activity().ticket, 12);
  driver->Step(60);
  driver.reset();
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
  const std::pair<std::string, std::function<void()>> plants[] = {
      {"a pipe", [&] { mkfifo(file.c_str(), 0644); }},
      {"a link", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a link", [&] { std::filesystem::create_symlink(target, file); }},
      {"a folder", [&] { std::filesystem::create_directory(file); }},
  };
  for (const auto& [kind, plant] : plants) {
    std::filesystem::remove_all(file);
    plant();
    Launch();
    EXPECT_EQ(Activity().ticket, 12) << kind;
    EXPECT_THAT(journal.TakeErrors(), ElementsAre(AllOf(HasSubstr("is refused"), HasSubstr(kind))));
    driver.reset();
    EXPECT_EQ(StoredTickets(), 12) << kind;
  }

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

TEST_F(SavedGame, AFailedWriteIsLoggedAndRetriedAndTheOldFileStaysWhole) {
  Launch();
  SaveTickets(1);
  driver->Away(1);
  const std::string before = Stored();

  // A folder in the temporary file's place stops even root from writing.
  const std::filesystem::path obstacle = folder.Path() / "preferences.json.tmp";
  std::filesystem::create_directory(obstacle);
  SaveTickets(2);
  driver->Away(1);
  EXPECT_THAT(journal.TakeErrors(), ElementsAre(HasSubstr("not saved")));
  EXPECT_EQ(Stored(), before);

  std::filesystem::remove(obstacle);
  for (int tries = 0; tries < 600 && Stored() == before; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(MainData::FromJson(json::parse(Stored())["mainData"]).playerActivity.ticket, 2);
}

TEST_F(SavedGame, ASecondUserOfTheFolderIsRefused) {
  Launch();
  EXPECT_THAT([&] { Preferences(folder.Path(), {}); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already using")));
}

}  // namespace
