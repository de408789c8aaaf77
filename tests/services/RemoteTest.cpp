/*
 * Checks how analytics events leave the game and how remote values come in, with and without a
 * server. With no address in the settings, events are appended to a file in the data folder as
 * lines of JSON; with one, they are posted. An event sent while a configuration is still awaited
 * is held back, and dropped after six minutes. The tests run on ServicesTest itself, whose Start()
 * has already run one frame when they begin to send.
 */
#include <sys/stat.h>

#include "services/Outbox.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsCD.h"
#include "services/remote/FirebaseManager.h"

namespace {

using namespace testing;
using RemoteTest = ServicesTest;
using Velmora::FirebaseManager;

TEST_F(RemoteTest, OfflineEventsWaitOneFrameKeepTheirOrderAndEndInAFile) {
  Start();
  Analytics::Send("First");
  // An empty parameter list drops the event, whereas no list at all gives it the parameter "value"
  // with 1.
  Analytics::Send("Empty", {});
  driver->Step();
  // Parameters are respelled, the event's name is not: "stat name" becomes stat_name, "No. #1"
  // loses its dot and hash and becomes No_1, and numbers are written as strings, 12.5f as "12.5".
  Analytics::Send("Second one", {{"stat name", "No. #1"}, {"amount", 12.5f}, {"loss", -3}});
  AdsCD::instance->Cheating = true;
  Analytics::Send("Cheated");
  EXPECT_THAT(TakeEventNames(), ElementsAre("First", "Second one"));
  // The log's lines keep their spacing and spelling, odd as they are, since those who read the logs search for them.
  EXPECT_THAT(TakeLog(LogLevel::Info), Contains(" LogEvent First- Key = value -  Value =1 <=="));

  // Quitting here shows that "Second one" reaches the file though no frame ran after it was sent,
  // and that an event sent without a running game leaves no line.
  driver.reset();
  Analytics::Send("NoManager");
  EXPECT_EQ(DataFile("analytics.jsonl"), R"({"name":"First","parameters":{"value":"1"}}
{"name":"Second one","parameters":{"stat_name":"No_1","amount":"12.5","loss":"-3"}}
)");
}

TEST_F(RemoteTest, EventsGoIntoAFileOfTheirOwnAndNeverThroughWhatWasPlantedThere) {
  std::ofstream(scratch.Path() / "target") << "precious";
  std::filesystem::create_symlink(scratch.Path() / "target", folder.Path() / "analytics.jsonl");
  std::filesystem::create_hard_link(scratch.Path() / "target", folder.Path() / "attribution.jsonl");
  // Opening a pipe for writing normally waits for a reader, so a plain open would hang the test.
  mkfifo((folder.Path() / "feedback.txt").c_str(), 0644);
  Start();
  Analytics::Send("First");
  driver->Step(3);
  EXPECT_EQ(DataFile("analytics.jsonl"), R"({"name":"First","parameters":{"value":"1"}})"
                                         "\n");
  const auto line = [&](const std::string& path, const std::string& text) {
    AppendToFile(folder.Path() / path, text, Outbox::kFullFileBytes);
    return DataFile(path);
  };
  // Just "a": the hard link was replaced rather than appended to, or the text would read
  // "preciousa".
  EXPECT_EQ(line("attribution.jsonl", "a\n"), "a\n");
  EXPECT_EQ(line("feedback.txt", "b\n"), "b\n");
  EXPECT_EQ(ReadFile(scratch.Path() / "target"), "precious");
}

TEST_F(RemoteTest, ValuesComeFromTheServerAndEventsGoToIt) {
  server.Serve("/config", {R"({"InterstitialCooldown": "12.5", "AdsABTesting": true})"});
  server.Serve("/events", {.status = 500});
  // The doubled braces come out of fmt as single ones, which makes the settings a YAML mapping on
  // one line.
  Start(fmt::format("{{remote_config_url: '{}', analytics_url: '{}'}}", server.Url("/config"), server.Url("/events")));
  Velmora::RemoteValue awaited;
  NewOwner()->Start(FirebaseManager::Instance->GetConfigValueRemote("InterstitialCooldown", awaited));
  // isPlanB serves as the sign that the configuration has arrived; the values are read only after
  // it.
  Await([] { return AdsCD::instance->isPlanB; });
  EXPECT_EQ(AdsCD::instance->InterCD, 12.5f);
  EXPECT_EQ(awaited.text, "12.5");

  FirebaseManager::Instance->GetValueRemoteAsync(NewOwner(), "Other", [](const auto&) { ADD_FAILURE(); });
  EXPECT_THAT(TakeLog(), ElementsAre("Remote dont have key Other ! "));

  Analytics::Send("Lost");
  EXPECT_THAT(AwaitWarnings(), ElementsAre(AllOf(HasSubstr("Lost"), HasSubstr("500"))));
  EXPECT_THAT(server.RequestsFor("/events"),
              ElementsAre(FieldsAre("POST", "application/json", R"({"name":"Lost","parameters":{"value":"1"}})")));
}

TEST_F(RemoteTest, WithoutAConfigurationEverythingIsDroppedAfterSixMinutes) {
  // An object whose arrays nest 50,000 deep: it must end in a warning, not in an exhausted stack.
  server.Serve("/config", {R"({"deep":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}"});
  Start("remote_config_url: " + server.Url("/config"));
  const float sceneCooldown = AdsCD::instance->InterCD;
  Analytics::Send("Early");
  std::vector<std::string> warnings;
  std::vector<std::string> notes;
  // Reads the journal directly, because TakeLog() would throw away the lines below its level and
  // both kinds are checked here.
  Await([&] {
    for (LogCatcher::Line& line : journal.TakeLines())
      (line.level >= LogLevel::Warning ? warnings : notes).push_back(std::move(line.text));
    return !warnings.empty();
  });
  journal.TakeErrors();
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("not a JSON object")));
  EXPECT_THAT(notes, IsSupersetOf({"Fetch encountered an error", "Fetch failed for unknown reason "}))
      << "the old words, with the blank at the end";

  // Game time stands still, yet the limit runs out: nothing is logged during the first 359 s, and
  // 2 s more pass the 360.
  Time::SetScale(0);
  driver->Play(359);
  EXPECT_THAT(TakeLog(), IsEmpty());
  driver->Play(2);
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("Fetch data InterstitialCooldown fail"), HasSubstr("AdsABTesting"),
                                     "Logevent Early fail, becuz time out! Check your network please!<=="));
  EXPECT_THAT(TakeEventNames(), IsEmpty());
  EXPECT_EQ(AdsCD::instance->InterCD, sceneCooldown);
}

}  // namespace
